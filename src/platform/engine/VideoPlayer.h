// VideoPlayer: the video surface. Plays a local video file into a Texture2D (its target,
// which a RawImage shows) and its sound through the audio backend, at the volume of a sound
// group of the sound service (so the mute settings apply). Time advances by the world's
// unscaled frame time times the playback speed: headless, a 3 s video ends after 3 s of the
// fake clock's frames. Depends on VideoDecoder (FFmpeg), Texture2D, Audio.
//
// Decoding runs in Update on the main loop, at most kMaxPicturesPerFrame pictures a frame and
// only the newest due one converted to RGBA: the game's short, small videos need no worker
// thread, and the fake clock stays exact.
//
// Lifecycle: SetUrl -> Play (prepares: opens the file, shows its first picture, decodes its
// sound; IsPrepared true) -> IsPlaying until the end (a looping player starts over there; each
// end calls loopPointReached) -> not playing, still prepared, the last picture kept in the target
// -> Stop (closes the file: not prepared) -> ReleaseRenderTarget (frees the picture). A source
// that cannot be played (a URL, a missing, damaged or non-video file) logs one line, calls
// errorReceived, and leaves the player neither prepared nor playing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"

namespace Engine
{

class Texture2D;
class VideoDecoder;

class VideoPlayer final : public Component
{
    MIROVA_COMPONENT(VideoPlayer)

public:
    static constexpr float kMinPlaybackSpeed = 0.125f;
    static constexpr float kMaxPlaybackSpeed = 8;
    static constexpr int kMaxPicturesPerFrame = 8;
    static constexpr int kSoundSampleRate = 44100;
    static constexpr const char* kDefaultAudioGroup = "Sound";
    // Pictures ending this much before the stated length: the file was cut short (logged).
    static constexpr double kCutShortSeconds = 0.5;

    VideoPlayer();
    ~VideoPlayer() override;

    // Template fields: "url", "isLooping", "playbackSpeed", "playOnAwake", "audioGroup", "volume".
    void VisitFields(FieldVisitor& v) override;

    // A path of a local file. A new source stops the player; it plays at the next Play.
    void SetUrl(std::string path);
    const std::string& GetUrl() const { return m_Url; }
    void SetLooping(bool looping) { m_Looping = looping; }
    bool IsLooping() const { return m_Looping; }
    // Clamped to kMinPlaybackSpeed..kMaxPlaybackSpeed; a value that is not a positive number is
    // ignored (logged). The pictures follow at once; the sound takes the new speed at its next
    // start (Play or the loop point) and is silent until then.
    void SetPlaybackSpeed(float speed);
    float GetPlaybackSpeed() const { return m_Speed; }
    // The sound service's group whose mute and volume the sound follows (kDefaultAudioGroup).
    void SetAudioGroup(std::string group) { m_AudioGroup = std::move(group); }
    const std::string& GetAudioGroup() const { return m_AudioGroup; }
    // The sound's own volume, 0..1, under its group's.
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }

    // Prepares when needed, then plays from where it stands (from the start after an end).
    // Does nothing while playing.
    void Play();
    // Stops, closes the file and goes back to the start: not prepared. The target keeps its picture.
    void Stop();
    bool IsPrepared() const { return m_Prepared; }
    bool IsPlaying() const { return m_Playing; }

    // Seconds into the video.
    double GetTime() const { return m_Time; }
    // Seconds as the file states them (0 when it does not, or not prepared).
    double GetLength() const;
    // The picture's size; 0 when not prepared.
    int GetWidth() const;
    int GetHeight() const;
    // Why the source last failed; empty when it did not.
    const std::string& GetError() const { return m_Error; }
    // The sound's voice in the audio backend while it plays; 0 otherwise.
    AudioVoiceId GetSoundVoice() const { return m_Voice; }
    // The volume the voice was last given: the player's volume times its group's (0 muted).
    float GetSoundVolume() const { return m_Voice ? m_AppliedVolume : 0.0f; }

    // What the pictures are drawn into; made (empty) on first use. Setting another keeps the
    // current picture out of it until the next one.
    const std::shared_ptr<Texture2D>& GetTargetTexture();
    void SetTargetTexture(std::shared_ptr<Texture2D> target);
    // Frees the target's pixels: a graphic showing it shows nothing until the next picture.
    void ReleaseRenderTarget();

    // Called at every end of the video (before a looping player starts over); the form that
    // plays it once learns here that it ended.
    std::function<void(VideoPlayer&)> loopPointReached;
    // Called when the source cannot be played, with the reason.
    std::function<void(VideoPlayer&, const std::string&)> errorReceived;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Prepare();
    void Fail(const std::string& reason);
    // Decodes up to the current time and shows the newest due picture; false on a failure.
    bool AdvancePictures();
    bool Rewind();
    void StartSound();
    void StopSound();
    void UnloadSound();
    void ApplyVolume();
    // Logs once per file when the pictures end well before the length the file states.
    void WarnIfCutShort();

    std::string m_Url;
    bool m_Looping = false;
    float m_Speed = 1;
    bool m_PlayOnAwake = false;
    std::string m_AudioGroup = kDefaultAudioGroup;
    float m_Volume = 1;

    std::unique_ptr<VideoDecoder> m_Decoder;
    std::shared_ptr<Texture2D> m_Target;
    bool m_Prepared = false;
    bool m_Playing = false;
    bool m_Ended = false;  // reached the end, not looping: the next Play starts over
    double m_Time = 0;
    double m_EndTime = 0;  // end of the latest picture shown
    bool m_HasPending = false;
    double m_PendingTime = 0;
    double m_PendingDuration = 0;
    bool m_Drained = false;
    std::string m_Error;
    bool m_CutShortWarned = false;

    AudioClipId m_Clip = 0;
    float m_ClipSpeed = 0;   // the speed the clip was made for
    bool m_NoSound = false;  // the file has no sound, or it cannot be decoded
    AudioVoiceId m_Voice = 0;
    float m_AppliedVolume = -1;
};

}  // namespace Engine
