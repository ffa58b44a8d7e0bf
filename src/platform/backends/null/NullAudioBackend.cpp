/*
 * Simulates playback as plain bookkeeping. Loading a clip records its name and length, Play
 * appends a voice to a list, and Update moves the unpaused voices forward and drops those that run
 * out. Clip and voice ids count up from 1, which leaves 0 to mean failure. Update looks up the
 * length through the voice's clip id, so unloading a clip also removes its voices.
 */
#include "platform/backends/null/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace Engine
{

std::unique_ptr<IAudioBackend> MakeDefaultAudioBackend()
{
    return std::make_unique<NullAudioBackend>();
}

// At least one voice is allowed: a count of 0 or -5 becomes 1.
NullAudioBackend::NullAudioBackend(int voiceCount) : m_VoiceCount(std::max(voiceCount, 1)) {}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(AudioVoiceId voice) const
{
    auto it =
        std::find_if(m_Voices.begin(), m_Voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == m_Voices.end() ? nullptr : &*it;
}

NullAudioBackend::Voice* NullAudioBackend::FindMutable(AudioVoiceId voice)
{
    return const_cast<Voice*>(FindVoice(voice));
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoiceByPath(const std::string& path) const
{
    // Play appends at the back, so searching from the end finds the newest match first.
    auto it =
        std::find_if(m_Voices.rbegin(), m_Voices.rend(), [&](const Voice& v) { return v.clipPath == path; });
    return it == m_Voices.rend() ? nullptr : &*it;
}

AudioClipId NullAudioBackend::LoadClip(const std::string& path)
{
    // A loaded path returns its existing id before the unreadable and length settings are looked
    // at, so changing those later does not affect it.
    for (const auto& [id, clip] : m_Clips)
        if (clip.path == path)
            return id;
    if (path.empty() || m_Unreadable.count(path))
    {
        Log::Error("Audio: cannot decode clip '" + path + "'.");
        return 0;
    }
    auto length = m_ClipLengths.find(path);
    m_Clips[++m_LastClipId] = {path, length != m_ClipLengths.end() ? length->second : m_DefaultClipLength};
    return m_LastClipId;
}

AudioClipId NullAudioBackend::LoadClipFromSamples(const std::string& name,
                                                  const std::vector<std::int16_t>& samples, int channels,
                                                  int sampleRate)
{
    if (!Audio::CheckSamples(name, samples.size(), channels, sampleRate))
        return 0;
    for (const auto& [id, clip] : m_Clips)
        if (clip.path == name)
        {
            // Erasing ends the loop's right to go on iterating the map, hence the break straight
            // after.
            UnloadClip(id);
            break;
        }
    // Samples are interleaved, so 88200 of them in 2 channels at 44100 Hz are 44100 frames, or 1
    // second.
    const float length = static_cast<float>(samples.size() / static_cast<std::size_t>(channels)) /
                         static_cast<float>(sampleRate);
    m_Clips[++m_LastClipId] = {name, length};
    return m_LastClipId;
}

void NullAudioBackend::UnloadClip(AudioClipId clip)
{
    std::erase_if(m_Voices, [clip](const Voice& v) { return v.clip == clip; });
    m_Clips.erase(clip);
}

float NullAudioBackend::GetClipLength(AudioClipId clip) const
{
    auto it = m_Clips.find(clip);
    return it == m_Clips.end() ? 0 : it->second.length;
}

AudioVoiceId NullAudioBackend::Play(AudioClipId clip, const AudioVoiceParams& params)
{
    auto it = m_Clips.find(clip);
    // No voice is stolen when the list is full, and paused voices count towards the limit.
    if (it == m_Clips.end() || static_cast<int>(m_Voices.size()) >= m_VoiceCount)
        return 0;
    Voice voice;
    voice.id = ++m_LastVoiceId;
    voice.clip = clip;
    voice.clipPath = it->second.path;
    voice.volume = std::clamp(params.volume, 0.0f, 1.0f);
    voice.loop = params.loop;
    // A pitch of 0 or less would hold the position still or run it backwards, so it becomes 1.
    voice.pitch = params.pitch > 0 ? params.pitch : 1.0f;
    voice.position = std::max(params.startTime, 0.0f);
    m_Voices.push_back(voice);
    return voice.id;
}

void NullAudioBackend::SetVolume(AudioVoiceId voice, float volume)
{
    if (Voice* v = FindMutable(voice))
        v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::Pause(AudioVoiceId voice)
{
    if (Voice* v = FindMutable(voice))
        v->paused = true;
}

void NullAudioBackend::Resume(AudioVoiceId voice)
{
    if (Voice* v = FindMutable(voice))
        v->paused = false;
}

void NullAudioBackend::Stop(AudioVoiceId voice)
{
    std::erase_if(m_Voices, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::Update(double realDeltaSeconds)
{
    const float delta = static_cast<float>(std::max(realDeltaSeconds, 0.0));
    std::erase_if(m_Voices,
                  [&](Voice& v)
                  {
                      // A paused voice stays in the list and keeps its position and its place in
                      // the voice count.
                      if (v.paused)
                          return false;
                      const float length = GetClipLength(v.clip);
                      v.position += delta * v.pitch;
                      if (v.position < length)
                          return false;
                      // A zero-length loop ends here too, because the fmod below needs a positive
                      // length.
                      if (!v.loop || length <= 0)
                          return true;
                      // Keeps the overshoot: in a 1 s clip, position 0.9 plus 0.3 gives 1.2, which
                      // wraps to 0.2.
                      v.position = std::fmod(v.position, length);
                      return false;
                  });
}

}  // namespace Engine
