// BuildInfo: what the build says about itself, read from the build-info text asset as JSON.
// The endpoints, the game service's host and the web view's trusted hosts are build settings;
// ApplyBuildSettings installs them where the game reads them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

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
    // The pages of the settings dialog and the in-app web view.
    std::string PrivacyPolicyUrl;
    std::string UserAgreementUrl;
    std::string FeedbackUrl;
    std::string RedeemUrl;
    // The game service's host name, sent to trusted pages in the identity answer.
    std::string ServiceHost;
    // Hosts whose https pages may receive the identity answer (exact host names).
    std::vector<std::string> TrustedHosts;
};

// Absent members keep their defaults; JSON that is no object (std::invalid_argument) or a member
// of the wrong type (nlohmann::json::exception) throws.
void from_json(const nlohmann::json& json, BuildInfo& info);
void to_json(nlohmann::json& json, const BuildInfo& info);

// Installs the endpoints (Constant::ConstValue::SetEndpoints) and the web view's hosts: the
// trusted list is TrustedHosts plus the feedback page's host and the service host.
void ApplyBuildSettings(const BuildInfo& info);

}  // namespace Mirova
