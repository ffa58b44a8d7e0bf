// The desktop remote-config source under the game's manager: a served JSON object fetched after
// the delay and activated; a missing page, an unreachable port, a non-object, a refused address,
// a missing file and no source at all each failing the fetch with one log line and the defaults
// kept; and a file's texts and numbers read as texts.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "ads/RemoteConfigManager.h"
#include "platform/engine/Log.h"
#include "platform/services/DesktopRemoteConfigClient.h"
#include "platform/services/RemoteConfig.h"
#include "state/StateFixture.h"
#include "support/TestHttpServer.h"

using Mirova::RemoteConfigManager;
using Services::DesktopRemoteConfigClient;
using Services::IRemoteConfigClient;
using TestSupport::TestHttpServer;

namespace
{
class DesktopRemoteConfigClientTest : public TestSupport::StateFixture
{
protected:
    void SetUp() override
    {
        StateFixture::SetUp();
        Install();
        m_Log = Engine::Log::Subscribe([this](const Engine::LogLine& line) { log.emplace_back(line.text); });
    }
    void TearDown() override
    {
        Engine::Log::Unsubscribe(m_Log);
        RemoteConfigManager::DestoryInstance();
        Services::RemoteConfig::Install(nullptr);
        StateFixture::TearDown();
    }

    // The manager's start-up over the client, then frames until the fetch has answered: past the
    // delay, then a wait for the download (if any), then the frame that hands it over.
    RemoteConfigManager& Run(DesktopRemoteConfigClient& client)
    {
        Services::RemoteConfig::Install(&client);
        RemoteConfigManager::Init();
        const int delayFrames = static_cast<int>(DesktopRemoteConfigClient::kFetchDelaySeconds / 0.02f) + 3;
        for (int i = 0; i < delayFrames; ++i)
            world->Tick(0.02);
        for (int i = 0; i < 3 && client.LastFetchStatus() == IRemoteConfigClient::kFetchPending; ++i)
        {
            client.WaitForDownload(std::chrono::seconds(20));
            world->Tick(0.02);
        }
        return *RemoteConfigManager::Instance();
    }
    int Lines(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : log)
            n += line.find(part) != std::string::npos;
        return n;
    }

    TestHttpServer server;
    std::vector<std::string> log;

private:
    int m_Log = 0;
};
}  // namespace

TEST_F(DesktopRemoteConfigClientTest, AServedObjectIsFetchedAfterTheDelayAndActivated)
{
    server.Serve("/remote.json",
                 {200, R"({"kInterstitialAdsIntervals":"{\"val_retry\":10}","kDefaultPower":45})"});
    DesktopRemoteConfigClient client({"", server.Url("/remote.json"), nullptr});
    Services::RemoteConfig::Install(&client);
    RemoteConfigManager::Init();
    world->Tick(0.02);  // start-up; the dependency check answers on the next frame
    world->Tick(0.02);
    ASSERT_TRUE(RemoteConfigManager::Instance()->IsReady());
    client.WaitForDownload(std::chrono::seconds(20));
    world->Tick(0.02);
    // Downloaded, but the delay has not passed: nothing is answered yet.
    EXPECT_EQ(client.LastFetchStatus(), IRemoteConfigClient::kFetchPending);
    EXPECT_EQ(RemoteConfigManager::Instance()->GetInterval("val_retry"), 30);

    RemoteConfigManager& manager = Run(client);
    EXPECT_EQ(client.LastFetchStatus(), IRemoteConfigClient::kFetchSuccess);
    EXPECT_TRUE(manager.HasActivated());
    EXPECT_EQ(manager.GetInterval("val_retry"), 10);
    EXPECT_EQ(manager.GetInterval("val_finish2"), 2147483647);
    EXPECT_EQ(manager.DefaultPower(), 45);
    EXPECT_EQ(manager.InterstitialAdsInterval(), 60);  // not served: the default
}

TEST_F(DesktopRemoteConfigClientTest, AFailingOrAbsentSourceKeepsTheDefaultsWithOneLine)
{
    server.Serve("/list.json", {200, "[1,2,3]"});
    server.Serve("/text", {200, "not json at all"});
    struct Case
    {
        std::string name;
        DesktopRemoteConfigClient::Source source;
        std::string reason;  // a part of the failure reason
    };
    const Case cases[] = {
        {"missing page", {"", server.Url("/missing.json"), nullptr}, "HTTP status 404"},
        {"unreachable",
         {"", "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/r.json", nullptr},
         "127.0.0.1"},
        {"not an object", {"", server.Url("/list.json"), nullptr}, "the values are not a JSON object"},
        {"not JSON", {"", server.Url("/text"), nullptr}, "the values are not JSON"},
        {"refused", {"", "file:///etc/passwd", nullptr}, "only http and https addresses"},
        {"build setting refused",
         {"", "", [] { return std::string("ftp://example.com/r"); }},
         "only http and https addresses"},
        {"missing file", {(data / "absent.json").string(), "", nullptr}, "cannot read the file"},
        {"no source", {"", "", [] { return std::string(); }}, "no remote-config source is set"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.clear();
        DesktopRemoteConfigClient client(c.source, std::chrono::seconds(5));
        RemoteConfigManager& manager = Run(client);
        EXPECT_EQ(client.LastFetchStatus(), IRemoteConfigClient::kFetchFailure);
        EXPECT_NE(client.LastFetchFailureReason().find(c.reason), std::string::npos)
            << client.LastFetchFailureReason();
        EXPECT_EQ(Lines("DesktopRemoteConfigClient: the fetch failed"), 1);
        EXPECT_FALSE(manager.HasActivated());
        EXPECT_EQ(manager.GetInterval("val_finish2"), 45);
        EXPECT_EQ(manager.DefaultPower(), 30);
        RemoteConfigManager::DestoryInstance();
        world->Tick(0.02);
        Services::RemoteConfig::Install(nullptr);
    }
}

TEST_F(DesktopRemoteConfigClientTest, AFileGivesTextsAndNumbersAsTextAndLeavesOthersOut)
{
    const std::string path = (data / "remote.json").string();
    std::ofstream(path)
        << R"({"kDefaultPower":12,"kShopSwitch":"0","kDiversion":{"android":{}},"kOther":true})";
    DesktopRemoteConfigClient client({path, "http://127.0.0.1:1/never-asked", nullptr});
    RemoteConfigManager& manager = Run(client);
    EXPECT_EQ(client.LastFetchStatus(), IRemoteConfigClient::kFetchSuccess);
    EXPECT_EQ(manager.DefaultPower(), 12);
    EXPECT_FALSE(manager.ShopOn());
    EXPECT_EQ(manager.GetStringValue("kDiversion"), "");
    EXPECT_EQ(manager.GetStringValue("kOther"), "");
    EXPECT_EQ(Lines("the value of 'kDiversion' is neither a text nor a number"), 1);
    EXPECT_EQ(Lines("the value of 'kOther' is neither a text nor a number"), 1);
}
