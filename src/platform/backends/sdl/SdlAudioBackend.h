// The window front end's sound: Engine::IAudioBackend over SDL2_mixer. A clip is a decoded
// Mix_Chunk (WAV, OGG, ... as the mixer was built); a voice is a mixer channel. The mixer runs
// on its own thread; everything here is called from the main thread and only asks the mixer
// through its locked calls.
// Not supported: pitch (SDL2_mixer plays chunks at their rate; a voice's pitch is ignored). A
// looping voice with a start time loops from that time, not from the clip's beginning.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"

struct Mix_Chunk;

namespace Engine
{

class SdlAudioBackend final : public IAudioBackend
{
public:
    static constexpr int kVoiceCount = 32;

    // Opens the audio device and the mixer; null (and one log line saying why) when there is no
    // device, so the caller keeps the silent default backend.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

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
    bool IsPlaying(AudioVoiceId voice) const override;
    void Update(double realDeltaSeconds) override;

private:
    SdlAudioBackend(int frequency, int bytesPerFrame);

    struct Clip
    {
        std::string path;
        Mix_Chunk* chunk = nullptr;
        float length = 0;
    };
    struct Voice
    {
        AudioVoiceId id = 0;
        AudioClipId clip = 0;
        // A chunk over the tail of the clip's samples when the voice started past the beginning;
        // it borrows the clip's buffer and is freed when the voice ends.
        Mix_Chunk* offsetChunk = nullptr;
    };
    // The channel a playing voice is on, or -1.
    int ChannelOf(AudioVoiceId voice) const;
    void Retire(int channel);

    int m_Frequency;
    int m_BytesPerFrame;
    std::map<AudioClipId, Clip> m_Clips;
    std::vector<Voice> m_Channels;  // index: mixer channel; id 0 when free
    AudioClipId m_LastClipId = 0;
    AudioVoiceId m_LastVoiceId = 0;
};

}  // namespace Engine
