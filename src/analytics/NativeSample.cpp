#include "analytics/NativeSample.h"

#include <cctype>
#include <cstdlib>

namespace Mirova
{

void NativeSample::recordIfNotificationIsOn() {}

std::string NativeSample::GetCountryCode()
{
    // The first variable that is set decides, as it does for the C library's own lookup.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string region = RegionOfLocale(value);
        return region.empty() ? "US" : region;
    }
    return "US";
}

std::string NativeSample::RegionOfLocale(std::string_view locale)
{
    const auto underscore = locale.find('_');
    if (underscore == std::string_view::npos)
        return {};
    std::string_view region = locale.substr(underscore + 1);
    region = region.substr(0, region.find_first_of(".@"));
    if (region.size() < 2 || region.size() > 3)
        return {};
    std::string out;
    for (const char c : region)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace Mirova
