// Sound output: the interface an audio backend implements (clips loaded from files, voices
// started with volume/loop/pitch/start time, stopped, polled once a frame) and the process-wide
// door to the installed backend. The headless null backend is the default; the desktop
// front end installs its mixer backend at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// 0 stands for "none" for both ids. Voice ids are never reused, so a stale id is harmless:
// it answers "not playing" and every call on it does nothing.
using AudioClipId = int;
using AudioVoiceId = int;

struct AudioVoiceParams
{
    float volume = 1;  // 0..1, already multiplied out by the caller (group, mute, fades)
    bool loop = false;
    float pitch = 1;      // playback rate factor, > 0
    float startTime = 0;  // seconds into the clip
};

// Every call comes from the main thread; a backend that mixes on another thread guards its
// own state.
class IAudioBackend
{
public:
    virtual ~IAudioBackend() = default;

    // Decodes the clip at `path`; the same path answers the clip already loaded. 0 (and a log
    // line) when the file cannot be read or decoded.
    virtual AudioClipId LoadClip(const std::string& path) = 0;
    // A clip of sound decoded elsewhere (a video's track): interleaved 16-bit samples of
    // `channels` (1 or 2) at `sampleRate` Hz, known by `name`, which no file clip may share. A
    // name already loaded is replaced (its voices stop). 0 (and a log line) for no samples or a
    // bad format.
    virtual AudioClipId LoadClipFromSamples(const std::string& name, const std::vector<std::int16_t>& samples,
                                            int channels, int sampleRate) = 0;
    // Stops the voices playing the clip and frees it.
    virtual void UnloadClip(AudioClipId clip) = 0;
    // Seconds; 0 for an unknown clip.
    virtual float GetClipLength(AudioClipId clip) const = 0;

    // Starts the clip on a free voice; 0 when the clip is unknown or every voice is busy.
    virtual AudioVoiceId Play(AudioClipId clip, const AudioVoiceParams& params) = 0;
    virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
    virtual void Pause(AudioVoiceId voice) = 0;
    virtual void Resume(AudioVoiceId voice) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    // True from Play until the voice is stopped or (not looping) reaches the clip's end;
    // a paused voice is still playing.
    virtual bool IsPlaying(AudioVoiceId voice) const = 0;

    // Once a frame with the real (unscaled) seconds since the last call: retires voices that
    // ended.
    virtual void Update(double realDeltaSeconds) = 0;
};

class Audio
{
public:
    // The installed backend; the default one when nothing was installed.
    static IAudioBackend& GetBackend();
    // Installs `backend` for the process and answers the one it replaces (null when none was
    // made yet); installing null brings the default back on the next GetBackend. The sounds of
    // the replaced backend are not moved over: stop them first.
    static std::unique_ptr<IAudioBackend> SetBackend(std::unique_ptr<IAudioBackend> backend);

    // Sound played outside the sound service (a video's track) follows its group's mute and
    // volume through this: the service installs the source, which answers a group's volume
    // (0 when muted) or none for a group it does not have. Without a source, or for an unknown
    // group, a group's volume is 1.
    using GroupVolumeSource = std::function<std::optional<float>(std::string_view group)>;
    static void SetGroupVolumeSource(GroupVolumeSource source);
    static float GetGroupVolume(std::string_view group);

    // Whether samples for LoadClipFromSamples are usable (a name, some samples, 1 or 2 channels, a
    // rate, at most 2^30 samples); logs why not.
    static bool CheckSamples(const std::string& name, std::size_t sampleCount, int channels, int sampleRate);
};

// The backend used when none is installed. Defined by the headless backend folder, so the
// engine never includes a backend.
std::unique_ptr<IAudioBackend> MakeDefaultAudioBackend();

}  // namespace Engine
