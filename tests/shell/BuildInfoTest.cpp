/*
 * Checks how the build and version records are read from and written to JSON, and where the build
 * settings end up. Parsed text becomes a record, which is written out and read again to show that
 * nothing is lost on the way. ApplyBuildSettings then passes a record on to the URL constants and
 * the web view's host settings. Those are shared by the whole process, so the second test ends by
 * applying an empty record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/BuildInfo.h"
#include "shell/Constant.h"
#include "shell/VersionInfo.h"
#include "web/WebViewController.h"

using namespace Mirova;

TEST(ShellBuildRecords, MembersReadByNameAbsentOnesKeepTheirDefaultsAndWrongOnesThrow)
{
    // The text has one key the record does not know and leaves out CheckVersionUrl: the first is
    // ignored, the second stays empty.
    const auto build = nlohmann::json::parse(R"({"GameVersion": "1.2.0", "InternalGameVersion": 12,
        "AndroidAppUrl": "https://example.com/app", "RemoteConfigUrl": "http://127.0.0.1:1/r.json", "Unknown": true})")
                           .get<BuildInfo>();
    EXPECT_EQ(build.GameVersion, "1.2.0");
    EXPECT_EQ(build.InternalGameVersion, 12);
    EXPECT_EQ(build.AndroidAppUrl, "https://example.com/app");
    EXPECT_TRUE(build.CheckVersionUrl.empty());
    EXPECT_EQ(build.RemoteConfigUrl, "http://127.0.0.1:1/r.json");
    EXPECT_EQ(nlohmann::json(build).get<BuildInfo>().RemoteConfigUrl, build.RemoteConfigUrl);
    EXPECT_EQ(nlohmann::json(build).get<BuildInfo>().InternalGameVersion, 12);

    VersionInfo version;
    version.ForceGameUpdate = true;
    version.LatestGameVersion = "1.3.0";
    // A negative value shows that the hash keeps its sign through JSON.
    version.VersionListZipHashCode = -7;
    const auto back = nlohmann::json(version).get<VersionInfo>();
    EXPECT_TRUE(back.ForceGameUpdate);
    EXPECT_EQ(back.LatestGameVersion, "1.3.0");
    EXPECT_EQ(back.VersionListZipHashCode, -7);
    EXPECT_EQ(back.InternalResourceVersion, 0);

    // A present member of the wrong type is an error from the JSON library, not a reason to fall
    // back to the default.
    EXPECT_THROW(nlohmann::json::parse(R"({"InternalGameVersion": "twelve"})").get<BuildInfo>(),
                 nlohmann::json::exception);
    // An array has no named members to read, so the record itself refuses it with a different
    // exception type.
    EXPECT_THROW(nlohmann::json::parse("[1, 2]").get<VersionInfo>(), std::invalid_argument);
}

TEST(ShellBuildRecords, TheBuildSettingsInstallTheEndpointsAndTheTrustedHosts)
{
    // The feedback address has capitals in its host and the service host is repeated in the host
    // list. The URL must be kept as written, while the host taken from it is listed in lower case.
    const auto build = nlohmann::json::parse(R"({"PrivacyPolicyUrl": "https://p.example/privacy",
        "UserAgreementUrl": "https://p.example/terms", "FeedbackUrl": "https://Help.Example/feedback",
        "RedeemUrl": "https://p.example/redeem", "ServiceHost": "api.example",
        "TrustedHosts": ["pages.example", "api.example"]})")
                           .get<BuildInfo>();
    EXPECT_EQ(nlohmann::json(build).get<BuildInfo>().TrustedHosts, build.TrustedHosts);
    ApplyBuildSettings(build);
    EXPECT_EQ(Constant::ConstValue::URL_Privacy_Policy(), "https://p.example/privacy");
    EXPECT_EQ(Constant::ConstValue::URL_User_Agreement(), "https://p.example/terms");
    EXPECT_EQ(Constant::ConstValue::URL_Feedback(), "https://Help.Example/feedback");
    EXPECT_EQ(Constant::ConstValue::URL_Redeem(), "https://p.example/redeem");
    EXPECT_EQ(WebViewController::GetServiceHost(), "api.example");
    // The feedback page's host is always trusted; the service host is not listed twice.
    EXPECT_EQ(WebViewController::GetTrustedHosts(),
              (std::vector<std::string>{"pages.example", "api.example", "help.example"}));

    // Applying replaces the earlier settings and does not merge with them, so empty members clear
    // both the URL and the host list.
    ApplyBuildSettings(BuildInfo{});
    EXPECT_TRUE(Constant::ConstValue::URL_Feedback().empty());
    EXPECT_TRUE(WebViewController::GetTrustedHosts().empty());
    EXPECT_THROW(nlohmann::json::parse(R"({"TrustedHosts": "api.example"})").get<BuildInfo>(),
                 nlohmann::json::exception);
}
