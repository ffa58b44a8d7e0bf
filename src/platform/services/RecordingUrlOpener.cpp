// RecordingUrlOpener: notes accepted addresses.
#include "platform/services/RecordingUrlOpener.h"

#include "platform/engine/Log.h"
#include "platform/services/UrlOpener.h"

namespace Services
{

bool RecordingUrlOpener::OpenURL(const std::string& url)
{
    // Refusing before anything is recorded keeps m_Opened to accepted addresses; one accepted
    // twice is listed twice.
    if (!UrlOpener::IsWebAddress(url))
    {
        Engine::Log::Warning(UrlOpener::RefusalMessage("RecordingUrlOpener", url));
        return false;
    }
    Engine::Log::Info("RecordingUrlOpener: would open " + url);
    m_Opened.push_back(url);
    return true;
}

}  // namespace Services
