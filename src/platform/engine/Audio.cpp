#include "platform/engine/Audio.h"

namespace Engine
{
namespace
{
std::unique_ptr<IAudioBackend>& Installed()
{
    static std::unique_ptr<IAudioBackend> backend;
    return backend;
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
    std::unique_ptr<IAudioBackend> previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

}  // namespace Engine
