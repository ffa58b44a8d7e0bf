#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/BuildInfo.h"
#include "shell/VersionInfo.h"

using namespace Mirova;

TEST(ShellBuildRecords, MembersReadByNameAbsentOnesKeepTheirDefaultsAndWrongOnesThrow)
{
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
    version.VersionListZipHashCode = -7;
    const auto back = nlohmann::json(version).get<VersionInfo>();
    EXPECT_TRUE(back.ForceGameUpdate);
    EXPECT_EQ(back.LatestGameVersion, "1.3.0");
    EXPECT_EQ(back.VersionListZipHashCode, -7);
    EXPECT_EQ(back.InternalResourceVersion, 0);

    EXPECT_THROW(nlohmann::json::parse(R"({"InternalGameVersion": "twelve"})").get<BuildInfo>(),
                 nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse("[1, 2]").get<VersionInfo>(), std::invalid_argument);
}
