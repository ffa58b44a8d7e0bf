// RecordingUrlOpener: the browser opener of the headless program and the tests. It opens
// nothing; it keeps every address it accepted, in order, and refuses (and logs) what a real
// opener would refuse. Depends on IUrlOpener.
#pragma once

#include <string>
#include <vector>

#include "platform/services/IUrlOpener.h"

namespace Services
{

class RecordingUrlOpener final : public IUrlOpener
{
public:
    bool OpenURL(const std::string& url) override;

    // The accepted addresses, oldest first.
    const std::vector<std::string>& GetOpenedUrls() const { return m_Opened; }
    void Clear() { m_Opened.clear(); }

private:
    std::vector<std::string> m_Opened;
};

}  // namespace Services
