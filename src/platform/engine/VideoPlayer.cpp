/*
 * Plays a video file into a texture, with its sound as a separate clip on the audio backend. Play
 * prepares the file when needed, rewinds it after an end and starts the sound; Update then moves
 * m_Time on and AdvancePictures shows what has come due. Sound is started at the position of
 * m_Time and is not aligned again while it runs. A picture failure goes through Fail, which stops
 * playback and calls errorReceived, whereas a sound failure leaves the video playing silently.
 */
#include "platform/engine/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/VideoDecoder.h"
#include "platform/engine/World.h"

namespace Engine
{

VideoPlayer::VideoPlayer() : m_Decoder(std::make_unique<VideoDecoder>()) {}

VideoPlayer::~VideoPlayer()
{
    // The voice and clip are plain handles into the backend, so destroying the player would not
    // release them.
    UnloadSound();
}

void VideoPlayer::VisitFields(FieldVisitor& v)
{
    v.Field("url", m_Url);
    v.Field("isLooping", m_Looping);
    v.Field("playbackSpeed", m_Speed);
    v.Field("playOnAwake", m_PlayOnAwake);
    v.Field("audioGroup", m_AudioGroup);
    v.Field("volume", m_Volume);
    // Runs after the fields are visited, as they may have taken on any value. NaN is replaced
    // first because clamp would let it through.
    if (!(m_Speed > 0) || !std::isfinite(m_Speed))
        m_Speed = 1;
    m_Speed = std::clamp(m_Speed, kMinPlaybackSpeed, kMaxPlaybackSpeed);
    m_Volume = std::isfinite(m_Volume) ? std::clamp(m_Volume, 0.0f, 1.0f) : 1.0f;
}

void VideoPlayer::SetUrl(std::string path)
{
    // After a failure m_Prepared is false, so setting the same path again clears the error and
    // lets Play retry.
    if (path == m_Url && m_Prepared)
        return;
    Stop();
    m_Url = std::move(path);
    m_Error.clear();
}

void VideoPlayer::SetPlaybackSpeed(float speed)
{
    if (!(speed > 0) || !std::isfinite(speed))
    {
        Log::Warning("VideoPlayer: playback speed " + std::to_string(speed) +
                     " is not a positive number; it stays " + std::to_string(m_Speed) + ".");
        return;
    }
    m_Speed = std::clamp(speed, kMinPlaybackSpeed, kMaxPlaybackSpeed);
    // The clip was resampled for the old speed. The sound stays off until the next StartSound, at
    // a loop or a new Play, makes a clip for the new one.
    if (m_Voice && m_Speed != m_ClipSpeed)
        StopSound();
}

void VideoPlayer::SetVolume(float volume)
{
    m_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : m_Volume;
}

double VideoPlayer::GetLength() const
{
    return m_Prepared ? m_Decoder->GetInfo().length : 0;
}

int VideoPlayer::GetWidth() const
{
    return m_Prepared ? m_Decoder->GetInfo().width : 0;
}

int VideoPlayer::GetHeight() const
{
    return m_Prepared ? m_Decoder->GetInfo().height : 0;
}

const std::shared_ptr<Texture2D>& VideoPlayer::GetTargetTexture()
{
    if (!m_Target)
        m_Target = std::make_shared<Texture2D>(0, 0);
    return m_Target;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture2D> target)
{
    m_Target = std::move(target);
}

void VideoPlayer::ReleaseRenderTarget()
{
    // Shrinks the texture but keeps the object, so others sharing the pointer still hold a valid
    // one.
    if (m_Target)
        m_Target->Reinitialize(0, 0);
}

void VideoPlayer::Fail(const std::string& reason)
{
    Log::Error("VideoPlayer: cannot play '" + m_Url + "': " + reason + ".");
    // Playback is fully reset before the handler runs, so the handler may set another path or call
    // Play.
    Stop();
    m_Error = reason;
    if (errorReceived)
        errorReceived(*this, reason);
}

bool VideoPlayer::Prepare()
{
    m_Error.clear();
    std::string error;
    if (!m_Decoder->Open(m_Url, error))
    {
        Fail(error);
        return false;
    }
    double time = 0, duration = 0;
    const VideoDecoder::Step step = m_Decoder->DecodeFrame(time, duration, error);
    if (step != VideoDecoder::Step::Frame)
    {
        // End sets no error text, so an empty video gets its own reason.
        Fail(step == VideoDecoder::Step::End ? "it holds no picture" : error);
        return false;
    }
    // The first picture shows from the start, whatever its time stamp.
    m_Decoder->PresentFrame();
    if (!m_Decoder->CopyShownFrame(*GetTargetTexture(), error))
    {
        Fail(error);
        return false;
    }
    m_Time = 0;
    m_EndTime = time + duration;
    m_HasPending = m_Drained = m_Ended = false;
    m_NoSound = false;
    m_CutShortWarned = false;
    m_Prepared = true;
    return true;
}

void VideoPlayer::Play()
{
    if (m_Playing)
        return;
    if (!m_Prepared && !Prepare())
        return;
    // After a natural end the file is still open, so playing again needs a rewind and no new
    // Prepare.
    if (m_Ended && !Rewind())
        return;
    m_Playing = true;
    StartSound();
}

void VideoPlayer::Stop()
{
    UnloadSound();
    m_Decoder->Close();
    m_Prepared = m_Playing = m_Ended = false;
    m_HasPending = m_Drained = false;
    m_Time = m_EndTime = 0;
}

bool VideoPlayer::Rewind()
{
    std::string error;
    if (!m_Decoder->Rewind(error))
    {
        Fail(error);
        return false;
    }
    m_Time = 0;
    // Zero means that no picture has been shown since the rewind, which makes AdvancePictures take
    // the first one whatever its time stamp.
    m_EndTime = 0;
    m_HasPending = m_Drained = m_Ended = false;
    return AdvancePictures();
}

bool VideoPlayer::AdvancePictures()
{
    bool show = false;
    std::string error;
    // Limits the decoding done in one call; what is still due is caught up in later ones. The
    // second condition lets the picture decoded last be judged before the loop ends.
    for (int decoded = 0; decoded < kMaxPicturesPerFrame || m_HasPending;)
    {
        if (!m_HasPending)
        {
            if (m_Drained)
                break;
            double time = 0, duration = 0;
            const VideoDecoder::Step step = m_Decoder->DecodeFrame(time, duration, error);
            if (step == VideoDecoder::Step::End)
            {
                m_Drained = true;
                break;
            }
            if (step == VideoDecoder::Step::Error)
            {
                Fail(error);
                return false;
            }
            ++decoded;
            m_HasPending = true;
            m_PendingTime = time;
            m_PendingDuration = duration;
        }
        // A picture not due yet waits for a later frame (the first after a rewind is due at once).
        if (m_PendingTime > m_Time && m_EndTime > 0)
            break;
        // Shows each due picture in turn, but the costly conversion comes once, after the loop. At
        // m_Time 0.10, pictures at 0.04 and 0.08 pass, the latter is converted, and the one at
        // 0.12 stays pending.
        m_Decoder->PresentFrame();
        m_HasPending = false;
        // The maximum keeps the end from moving back when time stamps are out of order.
        m_EndTime = std::max(m_EndTime, m_PendingTime + m_PendingDuration);
        show = true;
    }
    if (show && !m_Decoder->CopyShownFrame(*GetTargetTexture(), error))
    {
        Fail(error);
        return false;
    }
    return true;
}

void VideoPlayer::Update()
{
    if (!m_Playing)
        return;
    // Video time: 0.016 s at speed 2 adds 0.032 s. A negative frame time counts as zero.
    m_Time += static_cast<double>(std::max(GetWorld().GetTime().unscaledDeltaTime, 0.0f)) * m_Speed;
    if (!AdvancePictures())
        return;
    // The last picture stays up for its full duration: shown at 9.96 for 0.04 s, it ends the video
    // at 10.0.
    if (m_Drained && !m_HasPending && m_Time >= m_EndTime)
    {
        // Saved before Rewind zeroes the clock, so a loop that ends 0.01 s late restarts at 0.01
        // and does not drift.
        const double overshoot = m_Time - m_EndTime;
        WarnIfCutShort();
        if (m_Looping)
        {
            StopSound();
            if (loopPointReached)
                loopPointReached(*this);
            // The handler may have called Stop, so m_Playing is looked at again.
            if (!m_Playing || !Rewind())
                return;
            m_Time = overshoot;
            if (!AdvancePictures())
                return;
            StartSound();
        }
        else
        {
            m_Time = m_EndTime;
            m_Playing = false;
            // Set before the handler runs, so a Play from inside it rewinds and starts over.
            m_Ended = true;
            StopSound();
            if (loopPointReached)
                loopPointReached(*this);
            return;
        }
    }
    ApplyVolume();
}

void VideoPlayer::WarnIfCutShort()
{
    const double length = m_Decoder->GetInfo().length;
    // Warns once for each Prepare, not at each loop, and not at all when the file states no
    // length.
    if (m_CutShortWarned || length <= 0 || m_EndTime >= length - kCutShortSeconds)
        return;
    m_CutShortWarned = true;
    Log::Warning("VideoPlayer: '" + m_Url + "' ends at " + fmt::format("{:.2f}", m_EndTime) + " s of its " +
                 fmt::format("{:.2f}", length) + " s: the file is cut short.");
}

void VideoPlayer::StartSound()
{
    if (m_NoSound)
        return;
    IAudioBackend& backend = Audio::GetBackend();
    // A clip made for the current speed is kept, so loops and replays do not decode the track
    // again.
    if (m_Clip && m_ClipSpeed != m_Speed)
        UnloadSound();
    if (!m_Clip)
    {
        std::vector<std::int16_t> samples;
        std::string error;
        bool cut = false;
        if (!m_Decoder->DecodeAudio(kSoundSampleRate, m_Speed, samples, cut, error))
        {
            Log::Warning("VideoPlayer: the sound of '" + m_Url + "' cannot be decoded (" + error +
                         "); the video plays silent.");
            m_NoSound = true;
            return;
        }
        if (samples.empty())
        {
            m_NoSound = true;
            return;
        }
        if (cut)
            Log::Warning("VideoPlayer: the sound of '" + m_Url + "' is cut at " +
                         std::to_string(static_cast<int>(VideoDecoder::kMaxAudioSeconds)) + " s.");
        // One clip per player: the name carries the object's id.
        const std::string name = "video:" + std::to_string(GetInstanceID()) + ":" + m_Url;
        m_Clip = backend.LoadClipFromSamples(name, samples, 2, kSoundSampleRate);
        m_ClipSpeed = m_Speed;
        if (!m_Clip)
        {
            m_NoSound = true;
            return;
        }
    }
    AudioVoiceParams params;
    params.volume = m_Volume * Audio::GetGroupVolume(m_AudioGroup);
    // The clip is already sped up, so its own time is shorter: 6 s into the video at speed 2 is 3
    // s into the clip.
    params.startTime = static_cast<float>(m_Time / m_Speed);
    m_Voice = backend.Play(m_Clip, params);
    m_AppliedVolume = params.volume;
}

void VideoPlayer::StopSound()
{
    if (m_Voice)
        Audio::GetBackend().Stop(m_Voice);
    m_Voice = 0;
}

void VideoPlayer::UnloadSound()
{
    // The voice plays from the clip, so it is stopped before the clip is unloaded.
    StopSound();
    if (m_Clip)
        Audio::GetBackend().UnloadClip(m_Clip);
    m_Clip = 0;
    m_ClipSpeed = 0;
}

void VideoPlayer::ApplyVolume()
{
    if (!m_Voice)
        return;
    // Worked out at each update so that a change of the group's volume arrives too; the backend is
    // called when the product differs.
    const float volume = m_Volume * Audio::GetGroupVolume(m_AudioGroup);
    if (volume != m_AppliedVolume)
    {
        Audio::GetBackend().SetVolume(m_Voice, volume);
        m_AppliedVolume = volume;
    }
}

void VideoPlayer::Awake()
{
    if (m_PlayOnAwake && !m_Url.empty())
        Play();
}

void VideoPlayer::OnDisable()
{
    // Closes the file and drops the position, so a later Play begins at the first picture.
    Stop();
}

void VideoPlayer::OnDestroy()
{
    Stop();
}

}  // namespace Engine
