// The headless audio backend: plays nothing but keeps the state a mixer would (voices, their
// clip, volume, loop, pitch, position), so the headless runner and tests can see what would
// be heard. A voice advances with the real time given to Update and ends at its clip's length.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"

namespace Engine
{

class NullAudioBackend final : public IAudioBackend
{
public:
    static constexpr int kDefaultVoiceCount = 32;
    static constexpr float kDefaultClipLength = 1.0f;

    explicit NullAudioBackend(int voiceCount = kDefaultVoiceCount);

    struct Voice
    {
        AudioVoiceId id = 0;
        AudioClipId clip = 0;
        std::string clipPath;
        float volume = 1;
        bool loop = false;
        float pitch = 1;
        float position = 0;  // seconds into the clip
        bool paused = false;
    };

    // Simulated clip lengths: per path, else the default. Set before the clip is loaded.
    void SetDefaultClipLength(float seconds) { m_DefaultClipLength = seconds; }
    void SetClipLength(const std::string& path, float seconds) { m_ClipLengths[path] = seconds; }
    // LoadClip of this path fails, as for a file that cannot be decoded.
    void SetClipUnreadable(const std::string& path) { m_Unreadable.insert(path); }

    // The playing voices (paused ones included), oldest first.
    const std::vector<Voice>& GetVoices() const { return m_Voices; }
    // Null when the voice is not playing.
    const Voice* FindVoice(AudioVoiceId voice) const;
    // The newest playing voice of the clip at `path`, or null.
    const Voice* FindVoiceByPath(const std::string& path) const;
    int GetLoadedClipCount() const { return static_cast<int>(m_Clips.size()); }
    int GetVoiceCount() const { return m_VoiceCount; }

    AudioClipId LoadClip(const std::string& path) override;
    AudioClipId LoadClipFromSamples(const std::string& name, const std::vector<std::int16_t>& samples,
                                    int channels, int sampleRate) override;
    void UnloadClip(AudioClipId clip) override;
    float GetClipLength(AudioClipId clip) const override;
    AudioVoiceId Play(AudioClipId clip, const AudioVoiceParams& params) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Stop(AudioVoiceId voice) override;
    bool IsPlaying(AudioVoiceId voice) const override { return FindVoice(voice) != nullptr; }
    void Update(double realDeltaSeconds) override;

private:
    struct Clip
    {
        std::string path;
        float length = 0;
    };
    Voice* FindMutable(AudioVoiceId voice);

    int m_VoiceCount;
    float m_DefaultClipLength = kDefaultClipLength;
    std::map<std::string, float> m_ClipLengths;
    std::set<std::string> m_Unreadable;
    std::map<AudioClipId, Clip> m_Clips;
    std::vector<Voice> m_Voices;
    AudioClipId m_LastClipId = 0;
    AudioVoiceId m_LastVoiceId = 0;
};

}  // namespace Engine
