// OlymplcProxy over the state fixture: contest records, unlocks and their clothes, the bonus-level
// offer, and what a later launch finds.
#include "StateFixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/DROlympicConfig.h"
#include "platform/engine/Log.h"
#include "state/ItemProxy.h"
#include "state/OlymplcProxy.h"

using namespace Mirova;

namespace
{

constexpr int kContestA = 1;
constexpr int kContestB = 2;
// Outfit items of the shipped item table that no player owns by default.
constexpr int kClothesA1 = 127;
constexpr int kClothesA2 = 128;
constexpr int kClothesB = 121;

DROlympicConfig Contest(int id, int theme, std::vector<int> bounceLevels, std::vector<int> clothes)
{
    DROlympicConfig row;
    row.SetId(id);
    row.SportsType = "Contest " + std::to_string(id);
    row.Theme = theme;
    row.BounceLevels = std::move(bounceLevels);
    row.ClothesItems = std::move(clothes);
    return row;
}

class OlymplcProxyTest : public TestSupport::StateFixture
{
protected:
    // Contest A (theme 14, bounce levels 15 and 5) and B (theme 11, bounce level 10).
    void SetUp() override
    {
        StateFixture::SetUp();
        content.OlympicConfig = {Contest(kContestA, 14, {15, 5}, {kClothesA1, kClothesA2}),
                                 Contest(kContestB, 11, {10}, {kClothesB})};
    }

    // The item proxy first (the contest proxy grants clothes through it), then the contest proxy.
    OlymplcProxy& Launch()
    {
        ProxyManager::Instance().RegisterProxy(std::make_shared<ItemProxy>());
        ProxyManager::Instance().RegisterProxy(std::make_shared<OlymplcProxy>());
        return *ProxyManager::OlymplcProxy();
    }

    int Count(int itemId) { return ProxyManager::ItemProxy()->ItemCount(itemId); }
};

}  // namespace

TEST_F(OlymplcProxyTest, TheOfferNamesTheFirstLockedContestFromTheReachedBounceLevel)
{
    struct Case
    {
        std::set<int> unlocked;
        int level;
        int offered;  // 0: no offer
    };
    const Case cases[] = {
        {{}, 10, kContestB},
        {{}, 15, kContestA},
        {{}, 5, kContestA},
        {{}, 7, 0},                       // not a bounce level
        {{kContestA}, 5, kContestB},      // A is done: the walk goes on to 10
        {{kContestA}, 15, 0},             // nothing locked from 15 on
        {{kContestB}, 10, kContestA},     // B is done: on to A's 15
        {{kContestA, kContestB}, 10, 0},  // everything unlocked
    };
    Install();
    for (const Case& c : cases)
    {
        Settings().RemoveSetting(OlymplcProxy::kProxyName);
        OlymplcProxy& proxy = Launch();
        for (int id : c.unlocked)
            proxy.OlympicUnlock(id);
        const DROlympicConfig* config = proxy.NeedOpenBounce(c.level);
        EXPECT_EQ(config ? config->Id() : 0, c.offered)
            << "level " << c.level << ", unlocked " << c.unlocked.size();
    }
}

TEST_F(OlymplcProxyTest, RegistrationMakesOneRecordPerContestAndSortsTheBounceLevels)
{
    Install();
    OlymplcProxy& proxy = Launch();
    EXPECT_EQ(proxy.NeedOpenBounces(), (std::vector<int>{5, 10, 15}));
    ASSERT_EQ(proxy.OlympicList().size(), 2u);
    EXPECT_EQ(proxy.FindOlypicByBounceLevel(15)->Id(), kContestA);
    EXPECT_EQ(proxy.FindOlypicByBounceLevel(10)->Id(), kContestB);
    EXPECT_EQ(proxy.FindOlypicByBounceLevel(11), nullptr);

    // Saved at once, in table order, as the stored JSON shape.
    EXPECT_EQ(*Settings().GetObject("OlymplcProxy"), nlohmann::json::parse(R"({"items":[
        {"Id":1,"Medal":-1,"Showad":false},{"Id":2,"Medal":-1,"Showad":false}]})"));
    EXPECT_FALSE(proxy.IsUnlockAll());
    EXPECT_EQ(proxy.GetOlympicData(3), nullptr);
}

TEST_F(OlymplcProxyTest, EveryLaunchKeepsOneRecordPerContestAndGrantsUnlockedClothesAgain)
{
    Install();
    Launch().OlympicUnlock(kContestA);
    EXPECT_EQ(Count(kClothesA1), 1);
    EXPECT_EQ(Count(kClothesA2), 1);

    for (int launch = 2; launch <= 3; ++launch)
    {
        Relaunch();
        OlymplcProxy& proxy = Launch();
        EXPECT_EQ(proxy.Data().items.size(), 2u) << "launch " << launch;
        EXPECT_TRUE(proxy.GetOlympicData(kContestA)->Showad);
        EXPECT_EQ(Count(kClothesA1), launch);
        EXPECT_EQ(Count(kClothesA2), launch);
        EXPECT_EQ(Count(kClothesB), 0);  // still locked: never granted
    }

    // A contest added by a later content version gets its record appended.
    content.OlympicConfig.push_back(Contest(3, 10, {5}, {}));
    Relaunch();
    OlymplcProxy& proxy = Launch();
    ASSERT_EQ(proxy.Data().items.size(), 3u);
    EXPECT_EQ(proxy.Data().items[2].Id, 3);
    EXPECT_EQ(proxy.NeedOpenBounces(), (std::vector<int>{5, 5, 10, 15}));
}

TEST_F(OlymplcProxyTest, UnlocksScoresAndThemeLocksAreKept)
{
    content.OlympicConfig.push_back(Contest(3, 14, {30}, {}));  // a second contest of A's theme
    Install();
    OlymplcProxy& proxy = Launch();
    EXPECT_FALSE(proxy.IsOlympicUnlock(14));
    EXPECT_FALSE(proxy.IsOlympicUnlock(11));
    EXPECT_TRUE(proxy.IsOlympicUnlock(1));  // no contest of that theme

    proxy.OlympicUnlock(kContestA);
    EXPECT_TRUE(proxy.IsOlympicUnlock(14));  // the first contest of the theme decides
    EXPECT_FALSE(proxy.IsUnlockAll());
    proxy.OlympicScore(kContestB, 1);
    proxy.OlympicScore(kContestA, 0);
    {
        Engine::LogCapture log;
        proxy.OlympicScore(9, 1);
        proxy.OlympicUnlock(9);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "contest 9"));
    }
    EXPECT_EQ(proxy.Data().items.size(), 3u);

    Relaunch();
    OlymplcProxy& again = Launch();
    EXPECT_EQ(again.GetOlympicData(kContestB)->Medal, 1);
    EXPECT_FALSE(again.GetOlympicData(kContestB)->Showad);
    EXPECT_EQ(again.GetOlympicData(kContestA)->Medal, 0);
    again.OlympicUnlock(kContestB);
    again.OlympicUnlock(3);
    EXPECT_TRUE(again.IsUnlockAll());
    EXPECT_EQ(again.NeedOpenBounce(10), nullptr);
    EXPECT_EQ(Count(kClothesB), 1);
}

TEST_F(OlymplcProxyTest, ContestLevelsAreCountedInTheSettingsAndLastWithTheNextSave)
{
    Install();
    OlymplcProxy& proxy = Launch();
    EXPECT_EQ(proxy.GetOlympicLevel(), 0);
    proxy.RecordOlympicLevel();
    proxy.RecordOlympicLevel();
    EXPECT_EQ(proxy.GetOlympicLevel(), 2);
    EXPECT_EQ(Settings().GetInt("KEY_OLY_LEVEL"), 2);
    proxy.OlympicScore(kContestA, 1);  // any save of the store

    Relaunch();
    EXPECT_EQ(Launch().GetOlympicLevel(), 2);
}
