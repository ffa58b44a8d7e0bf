/*
 * Holds the process-wide sound backend and the source of group volumes. The default backend is
 * made when one is first asked for and none is installed, then kept until SetBackend hands it to
 * the caller, who owns it from then on.
 */
#include "platform/engine/Audio.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Engine
{
namespace
{
std::unique_ptr<IAudioBackend>& Installed()
{
    static std::unique_ptr<IAudioBackend> backend;
    return backend;
}

Audio::GroupVolumeSource& VolumeSource()
{
    static Audio::GroupVolumeSource source;
    return source;
}
}  // namespace

IAudioBackend& Audio::GetBackend()
{
    auto& backend = Installed();
    if (!backend)
        backend = MakeDefaultAudioBackend();
    return *backend;
}

std::unique_ptr<IAudioBackend> Audio::SetBackend(std::unique_ptr<IAudioBackend> backend)
{
    // Moving out leaves the slot null, so installing null makes the next GetBackend build a new
    // default.
    std::unique_ptr<IAudioBackend> previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

void Audio::SetGroupVolumeSource(GroupVolumeSource source)
{
    VolumeSource() = std::move(source);
}

float Audio::GetGroupVolume(std::string_view group)
{
    const GroupVolumeSource& source = VolumeSource();
    if (!source)
        return 1;
    const std::optional<float> volume = source(group);
    // A source's answer is held to 0..1, so 1.5 plays as 1, while an unknown group gets full
    // volume rather than silence.
    return volume ? std::clamp(*volume, 0.0f, 1.0f) : 1.0f;
}

bool Audio::CheckSamples(const std::string& name, std::size_t sampleCount, int channels, int sampleRate)
{
    if (!name.empty() && sampleCount > 0 && sampleCount <= (std::size_t{1} << 30) &&
        (channels == 1 || channels == 2) && sampleRate > 0)
        return true;
    Log::Error("Audio: cannot make clip '" + name + "' of " + std::to_string(sampleCount) + " samples, " +
               std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz.");
    return false;
}

}  // namespace Engine
