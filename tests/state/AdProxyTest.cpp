// AdProxy over the state fixture: the video list from the table and from remote configuration,
// and the choice of the next self-promotion video with the media cache on disk.
#include "StateFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/VideoPlayerData.h"
#include "data/rows/DRVideoConfig.h"
#include "media/ImageLoader.h"
#include "platform/engine/Log.h"
#include "platform/framework/ReferencePool.h"
#include "state/AdProxy.h"

using namespace Mirova;

namespace
{

// Runs the advert proxy against a made-up table whose rows differ only in UID and platform, with
// addresses built from the UID so a test can find a row's URL in the log. A test edits the
// content, caches files, calls Install, then Launch, because registration reads the tables, the
// stored index and the cache. Show passes callbacks that write text lines into a Calls object, so
// one list tells which callback ran and with what. The outcome is then compared with the proxy's
// index and the settings.
DRVideoConfig Video(int uid, int platform)
{
    DRVideoConfig row;
    row.SetId(uid);
    row.UID = uid;
    row.Plaform = platform;
    row.Url = "http://127.0.0.1:18080/promo/v" + std::to_string(uid) + ".mp4";
    row.ClickLink = "http://127.0.0.1:18080/promo/l" + std::to_string(uid) + ".html";
    return row;
}

// What the five callbacks of one ShowSelfAd call received.
struct Calls
{
    std::vector<std::string> lines;

    // The returned callback holds this object's address and the bare label pointer, so the Calls
    // object must outlive the request and the label should be a string literal.
    AdTextCallBack Text(const char* what)
    {
        return [this, what](const std::string& text) { lines.push_back(std::string(what) + ":" + text); };
    }
    AdRewardCallBack Reward()
    {
        return [this](const std::string& text, const AdReward&) { lines.push_back("reward:" + text); };
    }
    // A failure becomes "fail:UID/code", for example "fail:13/1", so one string comparison checks
    // both values.
    AdFailCallBack Fail()
    {
        return [this](const std::string& text, int code)
        { lines.push_back("fail:" + text + "/" + std::to_string(code)); };
    }
};

class AdProxyTest : public TestSupport::StateFixture
{
protected:
    // Three shown videos (UIDs 11, 12, 13) and one of another platform between them.
    void SetUp() override
    {
        // The base set-up runs first, so this assignment has the last word on the rows. Row 90
        // sits third on purpose: a filter that only cut the tail would be noticed.
        StateFixture::SetUp();
        content.VideoConfig = {Video(11, 1), Video(12, 1), Video(90, 2), Video(13, 1)};
    }

    // A new proxy over the installed tables (replacing any registered one).
    AdProxy& Launch(int storedAdIndex = -1)
    {
        // The index goes into the settings before registration, since that is when the proxy reads
        // it. The default of -1 writes nothing and leaves the settings as they are.
        if (storedAdIndex >= 0)
            Settings().SetObject("AdProxy", nlohmann::json{{"AdIndex", storedAdIndex}});
        ProxyManager::Instance().RegisterProxy(std::make_shared<AdProxy>());
        // The manager is handed the only shared pointer, so don't use this reference after another
        // Launch has replaced the proxy.
        return *ProxyManager::AdProxy();
    }

    static void Cache(const std::string& url)
    {
        // An output stream creates a file but not its folders, so the directory has to exist
        // first.
        std::filesystem::create_directories(ImageLoader::CacheDirectory());
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the caller goes on.
        std::ofstream(ImageLoader::CachePath(url)) << "video bytes";
    }

    static std::vector<int> Uids(const std::vector<DRVideoConfig>& rows)
    {
        std::vector<int> uids;
        for (const DRVideoConfig& row : rows)
            uids.push_back(row.UID);
        return uids;
    }

    bool Show(AdProxy& proxy, Calls& calls)
    {
        return proxy.ShowSelfAd(calls.Text("shown"), calls.Text("click"), calls.Text("close"), calls.Reward(),
                                calls.Fail());
    }
};

}  // namespace

TEST_F(AdProxyTest, RegistrationShowsPlatformOneAndAsksForEveryVideoNotCached)
{
    Cache(Video(12, 1).Url);
    Install();
    // The capture has to start before Launch, because the download requests are logged during
    // registration.
    Engine::LogCapture log;
    AdProxy& proxy = Launch();
    EXPECT_EQ(Uids(proxy.AllVideoConfigs()), (std::vector<int>{11, 12, 90, 13}));
    EXPECT_EQ(Uids(proxy.VideoConfigs()), (std::vector<int>{11, 12, 13}));
    EXPECT_TRUE(log.Contains(Video(11, 1).Url));
    EXPECT_TRUE(log.Contains(Video(13, 1).Url));
    EXPECT_FALSE(log.Contains(Video(12, 1).Url));  // cached already
    EXPECT_FALSE(log.Contains(Video(90, 2).Url));  // never shown, never fetched
    // Registration alone saves a model, with the index at 0 when none was stored.
    EXPECT_EQ(*Settings().GetObject("AdProxy"), nlohmann::json::parse(R"({"AdIndex":0})"));
}

TEST_F(AdProxyTest, TheRemoteListReplacesTheVideosOnlyWhenItIsAnArrayOfVideoObjects)
{
    struct Case
    {
        const char* text;
        bool taken;
        std::vector<int> shown;  // UIDs of VideoConfigs afterwards
    };
    // In the first case UID 22 is accepted but not shown, being platform 2, and the unknown member
    // "Extra" does no harm. An empty array is a valid list and empties the videos, while an empty
    // text is refused. One bad element refuses the whole list, as with the "x" after a good video.
    // 4294967296 is 2 to the power 32, too large for an int UID.
    const Case cases[] = {
        {R"([{"Id":1,"UID":21,"Plaform":1,"Url":"u21","ClickLink":"","EndPic":"","Ad_Id":"a","Ad_Name":"n",
              "Ad_Target_App":"t"},{"UID":22,"Plaform":2},{"UID":23,"Plaform":1,"Extra":[1]}])",
         true,
         {21, 23}},
        {"[]", true, {}},
        {"", false, {11, 12, 13}},
        {"not json", false, {11, 12, 13}},
        {R"({"UID":21,"Plaform":1})", false, {11, 12, 13}},
        {"[1,2]", false, {11, 12, 13}},
        {R"([{"UID":21,"Plaform":1},"x"])", false, {11, 12, 13}},
        {R"([{"UID":"21","Plaform":1}])", false, {11, 12, 13}},
        {R"([{"UID":21,"Plaform":1.5}])", false, {11, 12, 13}},
        {R"([{"UID":21,"Url":7}])", false, {11, 12, 13}},
        {R"([{"UID":4294967296}])", false, {11, 12, 13}},
    };
    Install();
    for (const Case& c : cases)
    {
        // Each case needs a new proxy that starts from the table again. Otherwise the empty list
        // taken by the second case would remain, and the refused cases after it would not show 11,
        // 12 and 13.
        AdProxy& proxy = Launch();
        Engine::LogCapture log;
        EXPECT_EQ(proxy.OnRemoteConfig(c.text), c.taken) << c.text;
        EXPECT_EQ(Uids(proxy.VideoConfigs()), c.shown) << c.text;
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "AdProxy.OnRemoteConfig"), !c.taken) << c.text;
    }
    AdProxy& proxy = Launch();
    ASSERT_TRUE(proxy.OnRemoteConfig(cases[0].text));
    const DRVideoConfig& first = proxy.AllVideoConfigs()[0];
    EXPECT_EQ(first.Id(), 1);
    EXPECT_EQ(first.Url, "u21");
    EXPECT_EQ(first.Ad_Target_App, "t");
}

TEST_F(AdProxyTest, TheNextVideoIsAdIndexModuloTheShownVideosAndMustBeCached)
{
    Cache(Video(12, 1).Url);
    Install();
    // With index 4 and three shown videos, 4 modulo 3 is 1, which picks UID 12, the one cached
    // above.
    AdProxy& proxy = Launch(4);

    // Row 1 (UID 12) is chosen and counted; there is no video form to open in this world, so the
    // request reports failure with the video's UID and code 0 rather than claiming success.
    Calls calls;
    Engine::LogCapture log;
    // The release count is a running total that earlier tests may have raised, so only its growth
    // is compared.
    const auto released = Framework::ReferencePool::GetInfo<VideoPlayerData>().releaseCount;
    EXPECT_FALSE(Show(proxy, calls));
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"fail:12/0"}));
    // The index moves from 4 to 5 although no form opened, and the next line checks that the new
    // value was saved too.
    EXPECT_EQ(proxy.AdIndex(), 5);
    EXPECT_EQ(Settings().GetObject("AdProxy")->at("AdIndex"), 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the video form could not be opened"));
    // The pooled player data goes back exactly once on the failure path, so a failed opening does
    // not leak it.
    EXPECT_EQ(Framework::ReferencePool::GetInfo<VideoPlayerData>().releaseCount, released + 1);

    // Row 2 (UID 13) is not cached: failure code 1, nothing counted.
    Calls notCached;
    // The index is now 5, and 5 modulo 3 is 2, the third shown video.
    EXPECT_FALSE(Show(proxy, notCached));
    EXPECT_EQ(notCached.lines, (std::vector<std::string>{"fail:13/1"}));
    EXPECT_EQ(proxy.AdIndex(), 5);
}

TEST_F(AdProxyTest, WithoutAShownVideoTheRequestFailsWithoutStopping)
{
    // Only a platform 2 row is left, so the shown list is empty and a modulo by its size would
    // divide by zero. The request has to fail before that step.
    content.VideoConfig = {Video(90, 2)};
    Install();
    AdProxy& proxy = Launch(7);
    Calls calls;
    EXPECT_FALSE(Show(proxy, calls));
    // No video was chosen, so the UID part is empty, with the same code 1 as for an uncached
    // video.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"fail:/1"}));
    EXPECT_EQ(proxy.AdIndex(), 7);

    ASSERT_TRUE(proxy.OnRemoteConfig("[]"));
    EXPECT_FALSE(proxy.ShowSelfAd({}, {}, {}, {}, {}));  // no callbacks at all is fine too
}
