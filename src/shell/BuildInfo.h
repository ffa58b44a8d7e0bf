// BuildInfo: what the build says about itself, read from the build-info text asset as JSON.
// The endpoints are build settings.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Mirova
{

struct BuildInfo
{
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string CheckVersionUrl;
    std::string StandaloneAppUrl;
    std::string IosAppUrl;
    std::string AndroidAppUrl;
    // The desktop remote-config source's address (empty: none); --remote-config-url overrides it.
    std::string RemoteConfigUrl;
};

// Absent members keep their defaults; JSON that is no object (std::invalid_argument) or a member
// of the wrong type (nlohmann::json::exception) throws.
void from_json(const nlohmann::json& json, BuildInfo& info);
void to_json(nlohmann::json& json, const BuildInfo& info);

}  // namespace Mirova
