// ApplyBuildSettings: the build settings put where the settings dialog and the web view read them.
#include "shell/BuildInfo.h"

#include "platform/services/WebViewProtocol.h"
#include "shell/Constant.h"
#include "web/WebViewController.h"

namespace Mirova
{

void ApplyBuildSettings(const BuildInfo& info)
{
    Constant::ConstValue::SetEndpoints(
        {info.PrivacyPolicyUrl, info.UserAgreementUrl, info.FeedbackUrl, info.RedeemUrl});
    std::vector<std::string> trusted = info.TrustedHosts;
    if (const auto feedback = Services::WebViewProtocol::ParseUrl(info.FeedbackUrl))
        trusted.push_back(feedback->host);
    if (!info.ServiceHost.empty())
        trusted.push_back(info.ServiceHost);
    WebViewController::SetHosts(info.ServiceHost, std::move(trusted));
}

}  // namespace Mirova
