// UserProxy over the state fixture: first start and later launches, the stored model, currency
// limits, levels and silent unlocks, the step-by-step unlock, rank gains, titles, generated
// rival names, the display name and the shop catalogue.
#include "PlayerProxyFixture.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <set>

#include "platform/engine/Log.h"
#include "shell/GameConstants.h"
#include "shop/ShopItemData.h"

using namespace Mirova;
using namespace TestSupport;

namespace
{

// Tests here work in two ways. Some use the proxies registered by Start, Restart or FreshInstall.
// Others write a stored model and build a local UserProxy, which reads the settings in its
// constructor, so the model must be written before it.
class UserProxyTest : public PlayerProxyFixture
{
protected:
    // Takes effect only for a player without a stored model, so call it before the first start.
    // The skin, 203, differs from the 201 a start without this call gives.
    void SetStartingSelections()
    {
        SetConfigInt("Default.SkinItem", 203);
        SetConfigInt("Default.BodyItem", 301);
        SetConfigInt("Default.EyebrowItem", 404);
        SetConfigInt("Default.HairItem", 501);
        SetConfigInt("Default.EyeItem", 601);
    }

    // Ids in item table order, which is the order the worn list must have too, because the two are
    // compared as vectors.
    std::vector<int> DefaultOwnedItems() const
    {
        std::vector<int> ids;
        for (const DRItem& row : content.Item)
            if (row.DefaultCount > 0)
                ids.push_back(row.Id());
        return ids;
    }

    // Changes the stored model, not a running proxy: only a proxy built afterwards sees it. It
    // needs a model stored by an earlier start, whose other members it keeps.
    void SetRank(int rank, int level)
    {
        nlohmann::json model = Stored("UserProxy");
        model["Level"] = level;
        model["m_rankData"]["currentRank"] = rank;
        Settings().SetObject("UserProxy", model);
    }
};

// First start and later launches --------------------------------------------------------

TEST_F(UserProxyTest, FirstStartMakesANewPlayerFromTheConfiguration)
{
    SetConfigInt("Default.Coin", 777);
    SetStartingSelections();
    Start();

    EXPECT_TRUE(user->IsNewUser());
    EXPECT_EQ(user->Level(), 1);
    EXPECT_EQ(user->Coin(), 777);
    EXPECT_DOUBLE_EQ(user->Cash(), 0.0);
    EXPECT_EQ(user->SelectingSkin(), 203);
    EXPECT_EQ(user->SelectingBody(), 301);
    EXPECT_EQ(user->SelectingEyebrow(), 404);
    EXPECT_EQ(user->SelectingHair(), 501);
    EXPECT_EQ(user->SelectingEye(), 601);
    // This test sets no configuration value for the animation; 901 is what a new player gets.
    EXPECT_EQ(user->SelectingAni(), 901);
    EXPECT_EQ(user->Rank().currentRank, 15000);
    EXPECT_EQ(user->Rank().totalTitleProgress, 2);

    // The worn list is what was owned before the silent unlocks of level 0 were handed out.
    EXPECT_EQ(user->hasUsedClothes(), DefaultOwnedItems());
    EXPECT_EQ(nlohmann::json::parse(Settings().GetString("KEY_HAS_USED_CLOTHES")),
              nlohmann::json({{"usedList", DefaultOwnedItems()}}));
    for (int levelZeroItem : {107, 103, 111})
    {
        EXPECT_TRUE(items->HasItem(levelZeroItem)) << levelZeroItem;
        EXPECT_FALSE(user->HasUsedClothes(levelZeroItem)) << levelZeroItem;
    }
    ASSERT_NE(user->SelectingBodyData(), nullptr);
    // The body row is tied to the selected item through BelongItem, not through its own id.
    EXPECT_EQ(user->SelectingBodyData()->BelongItem, 301);
    EXPECT_EQ(user->TitleList().size(), content.Title.size());
    EXPECT_EQ(user->UserNameList().size(), content.FakeUserName.size());
    EXPECT_EQ(user->BodyList().size(), content.Body.size());
}

TEST_F(UserProxyTest, ASecondLaunchKeepsProgressSelectionsAndTheWornList)
{
    Start();
    // 102 is owned by default and so already on the worn list. Wearing it again must not add a
    // second entry, which the count at the end checks.
    user->UsedClothes(102);
    user->UsedClothes(107);  // the worn list becomes durable with the next save below
    user->AddCoin(25);
    user->SetLevel(4);
    user->SetSelectingHair(502);
    user->SetSelectingAni(903);
    // Taken from the proxy rather than written as a number, because the starting balance comes
    // from the configuration.
    const int coins = user->Coin();
    SetStartingSelections();  // a changed configuration must not reset a known player

    Restart();
    EXPECT_FALSE(user->IsNewUser());
    EXPECT_EQ(user->Coin(), coins);
    EXPECT_EQ(user->Level(), 4);
    EXPECT_EQ(user->SelectingHair(), 502);
    EXPECT_EQ(user->SelectingAni(), 903);
    // Still the skin of the first start, not the 203 configured since.
    EXPECT_EQ(user->SelectingSkin(), 201);
    EXPECT_TRUE(user->HasUsedClothes(107));
    EXPECT_EQ(std::count(user->hasUsedClothes().begin(), user->hasUsedClothes().end(), 102), 1);
}

TEST_F(UserProxyTest, TheModelIsStoredWithItsMemberNamesAndTheRankUnderBothNames)
{
    Start();
    const nlohmann::json stored = Stored("UserProxy");
    // These names are the saved format: renaming one would cut existing saves off from its value.
    for (const char* member : {"Level", "Coin", "Cash", "UnlockingClothesId", "UnlockTimes",
                               "TotalUnlockTimes", "SelectingSkin", "SelectingBody", "SelectingAni",
                               "SelectingEyebrow", "SelectingHair", "SelectingEye", "Rank", "m_rankData"})
        EXPECT_TRUE(stored.contains(member)) << member;
    // The rank is written twice with equal content, so a reader of either name finds it.
    EXPECT_EQ(stored["Rank"], stored["m_rankData"]);
    EXPECT_EQ(stored["m_rankData"],
              nlohmann::json::parse(R"({"currentRank":15000,"currentTitleIndex":0,"totalTitleProgress":2,
                  "currentTitleProgress":0,"totalScore":0,"lastTotalScore":0,"lastRank":0})"));
}

TEST_F(UserProxyTest, ReadingPrefersTheRankUnderMRankData)
{
    struct Case
    {
        const char* stored;
        int rank;
    };
    const Case cases[] = {
        {R"({"Level":3,"Rank":{"currentRank":100},"m_rankData":{"currentRank":200}})", 200},
        {R"({"Level":3,"Rank":{"currentRank":100}})", 100},
        {R"({"Level":3})", 15000},
    };
    Install();
    for (const Case& c : cases)
    {
        Settings().SetObject("UserProxy", nlohmann::json::parse(c.stored));
        // Building the proxy is enough, with no registration. Any readable stored model makes a
        // known player, even one without a rank, which then starts at 15000.
        UserProxy proxy;
        EXPECT_FALSE(proxy.IsNewUser()) << c.stored;
        EXPECT_EQ(proxy.Level(), 3) << c.stored;
        EXPECT_EQ(proxy.Rank().currentRank, c.rank) << c.stored;
    }
}

TEST_F(UserProxyTest, ADamagedModelIsKeptAsideAndTheGameStartsAsANewPlayer)
{
    Install();
    // Only Level is unreadable, but the model is given up as a whole, and the valid Coin does not
    // keep the player known.
    Settings().SetObject("UserProxy", nlohmann::json::parse(R"({"Level":"ten","Coin":5})"));
    Engine::LogCapture log;
    RegisterProxies();
    EXPECT_TRUE(user->IsNewUser());
    EXPECT_EQ(user->Level(), 1);
    // Coin comes before Level in the copy because nlohmann::json keeps object members sorted by
    // name.
    EXPECT_EQ(Settings().GetString("UserProxy.damaged"), R"({"Coin":5,"Level":"ten"})");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UserProxy.damaged"));
}

TEST_F(UserProxyTest, StoredNumbersOutsideTheirRangesReadAsTheNearerEnd)
{
    struct Case
    {
        const char* member;
        const char* stored;  // the JSON text of the saved number
        // A double holds every int exactly and FLT_MAX as well, so one column serves the whole
        // numbers and the cash.
        double expected;
    };
    // The lower end depends on the member: 0 for Coin and Cash, 1 for Level, INT_MIN for an id
    // such as SelectingHair. The upper end is INT_MAX, or FLT_MAX for Cash.
    const Case cases[] = {
        {"Coin", "3000000000", INT_MAX},
        {"Coin", "1e10", INT_MAX},
        {"Coin", "-5", 0},
        {"Coin", "-1e10", 0},
        {"Coin", "99999999999999999999999", INT_MAX},  // beyond 64 bits: read as a fraction
        {"Level", "0", 1},
        {"Level", "-4", 1},
        {"Level", "3000000000", INT_MAX},
        {"Level", "1e10", INT_MAX},
        {"Cash", "-2.5", 0.0},
        {"Cash", "1e300", FLT_MAX},
        {"SelectingHair", "1e10", INT_MAX},  // an id: the whole int range
        {"SelectingHair", "-3000000000", INT_MIN},
        {"UnlockTimes", "18446744073709551615", INT_MAX},
    };
    Install();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.member) + " = " + c.stored);
        // A complete model in which one member is replaced per case, so the others can show that
        // clamping one value leaves its neighbours alone.
        nlohmann::json model = nlohmann::json::parse(R"({"Level":7,"Coin":450,"Cash":1.5,"SelectingHair":502,
            "m_rankData":{"currentRank":900,"totalScore":1234}})");
        // Parsing the text lets the library choose the number kind: -5 becomes signed,
        // 18446744073709551615 unsigned and 1e10 floating-point. Each kind needs its own care when
        // it is narrowed to an int.
        model[c.member] = nlohmann::json::parse(c.stored);
        Settings().SetObject("UserProxy", model);
        // Opened before the proxy is built, because the warning is logged while the constructor
        // reads the model.
        Engine::LogCapture log;
        UserProxy proxy;

        // The rest of the progress is kept: the model is not damaged.
        EXPECT_TRUE(proxy.LoadedFromStore());
        EXPECT_FALSE(Settings().HasSetting("UserProxy.damaged"));
        EXPECT_EQ(proxy.Rank().currentRank, 900);
        EXPECT_EQ(proxy.Rank().totalScore, 1234);
        // Turned back into JSON so that a member can be looked up by the name in the case.
        const nlohmann::json read = proxy.Data();
        EXPECT_EQ(read[c.member].get<double>(), c.expected);
        for (const char* other : {"Level", "Coin", "Cash", "SelectingHair"})
        {
            if (std::string(other) != c.member)
            {
                EXPECT_EQ(read[other], model[other]) << other;
            }
        }
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, std::string("UserModel.") + c.member))
            << c.member;
    }
}

TEST_F(UserProxyTest, StoredValuesThatAreNotNumbersMakeTheModelDamaged)
{
    Install();
    // A wrong kind of value is not clamped like a number out of range. Null counts as wrong too,
    // not as an absent member that would take its default.
    for (const char* stored : {R"("ten")", "true", "null", "[3]"})
    {
        SCOPED_TRACE(stored);
        // Otherwise the damaged copy from an earlier round would satisfy the last check of this
        // one.
        Settings().RemoveAllSettings();
        nlohmann::json model = {{"Level", 7}};
        model["Coin"] = nlohmann::json::parse(stored);
        Settings().SetObject("UserProxy", model);
        UserProxy proxy;
        EXPECT_TRUE(proxy.IsNewUser());
        EXPECT_EQ(proxy.Level(), 1);
        EXPECT_TRUE(Settings().HasSetting("UserProxy.damaged"));
    }
}

TEST_F(UserProxyTest, CountsStoredAtTheTopStayThereWhenTheyGrow)
{
    Install();
    // The counters start at INT_MAX and the rank at INT_MIN, so adding to the counters or taking a
    // gain off the rank in plain int would overflow, which is undefined behaviour in C++.
    Settings().SetObject("UserProxy", nlohmann::json::parse(R"({"Level":1,"UnlockTimes":2147483647,
        "m_rankData":{"currentRank":-2147483648,"currentTitleIndex":2147483647,
                      "currentTitleProgress":2147483647,"totalScore":2147483647}})"));
    RegisterProxies();
    user->SetUnlockTime();
    user->RefreshRankAndTitle(500);  // level 1 starts a new title
    EXPECT_EQ(Stored("UserProxy")["UnlockTimes"], INT_MAX);
    const UserRankData& rank = user->Rank();
    EXPECT_EQ(rank.totalScore, INT_MAX);
    EXPECT_EQ(rank.currentTitleIndex, INT_MAX);
    // A rank below the floor is raised to 4, while lastRank keeps the stored value as it was.
    EXPECT_EQ(rank.currentRank, 4);
    EXPECT_EQ(rank.lastRank, INT_MIN);
}

TEST_F(UserProxyTest, ADamagedWornListIsKeptAsideAndRebuiltWithoutTouchingTheSelections)
{
    Start();
    user->SetSelectingHair(502);
    // The text breaks off in the middle of the list, so it is not JSON at all, unlike the damaged
    // player model above, which parses but has a wrong type.
    Settings().SetString("KEY_HAS_USED_CLOTHES", "{\"usedList\":[1");
    // Saved explicitly so that the broken text is still there after the relaunch.
    Settings().Save();
    Relaunch();
    RegisterProxies();
    EXPECT_EQ(Settings().GetString("KEY_HAS_USED_CLOTHES.damaged"), "{\"usedList\":[1");
    // The selections live in the player model under another key, so rebuilding the worn list must
    // not reset them as a first start would.
    EXPECT_EQ(user->SelectingHair(), 502);
    EXPECT_TRUE(user->HasUsedClothes(107));  // owned now, so part of the rebuilt list
}

// Currency ---------------------------------------------------------------------------

TEST_F(UserProxyTest, CoinsStayWithinZeroAndTheTopAndTheEventCarriesBeforeAndAfter)
{
    struct Case
    {
        int start;
        int add;
        int expected;
    };
    // 300 - 500 gives -200 and is held at 0. INT_MAX - 10 + 100 and INT_MAX + INT_MAX do not fit
    // an int, so the limit has to be applied without adding in plain int.
    const Case cases[] = {
        {300, -500, 0},  {300, 50, 350}, {INT_MAX - 10, 100, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
        {0, INT_MIN, 0},
    };
    for (const Case& c : cases)
    {
        // A new player's balance comes from the configuration, so each case sets it before a fresh
        // install.
        SetConfigInt("Default.Coin", c.start);
        FreshInstall();
        ASSERT_EQ(user->Coin(), c.start);
        user->AddCoin(c.add);
        EXPECT_EQ(user->Coin(), c.expected) << c.start << " + " << c.add;
        // One event is sent even when the balance does not move, as with INT_MAX + INT_MAX. It
        // carries the balance after limiting, not the amount asked for.
        ASSERT_EQ(events203.size(), 1u);
        EXPECT_EQ(std::any_cast<std::vector<int>>(events203[0].at(0)),
                  (std::vector<int>{c.start, c.expected}));
        EXPECT_EQ(Stored("UserProxy")["Coin"], c.expected);
    }
}

TEST_F(UserProxyTest, CashStaysAtZeroOrMoreAndTheEventCarriesTheCashId)
{
    Start();
    user->AddCash(2.5);
    // 2.5 - 5 would be -2.5; the balance stops at zero.
    user->AddCash(-5);
    EXPECT_DOUBLE_EQ(user->Cash(), 0.0);
    // 1e300 is far past the largest float, about 3.4e38, where the balance stops.
    user->AddCash(1e300);
    EXPECT_DOUBLE_EQ(user->Cash(), static_cast<double>(FLT_MAX));
    ASSERT_EQ(events203.size(), 3u);
    // The first argument is an int here but a vector of two ints for coins. A listener has to find
    // out which it got before casting, because any_cast throws on the wrong type.
    for (const EventArgs& args : events203)
        EXPECT_EQ(std::any_cast<int>(args.at(0)), ItemPropId::Cash);
}

TEST_F(UserProxyTest, HasEnoughtCurrencyComparesTheBalanceOfCoinsAndCash)
{
    SetConfigInt("Default.Coin", 100);
    Start();
    user->AddCash(2.5);
    struct Case
    {
        int currency;
        double count;
        bool enough;
    };
    // An equal balance is enough. Diamonds behave as a balance of 0, which covers a price of 0 but
    // not 1, and a negative price passes the plain comparison.
    const Case cases[] = {
        {ItemPropId::Coin, 100, true}, {ItemPropId::Coin, 101, false},  {ItemPropId::Cash, 2.5, true},
        {ItemPropId::Cash, 3, false},  {ItemPropId::Diamond, 1, false}, {ItemPropId::Diamond, 0, true},
        {ItemPropId::Coin, -4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user->HasEnoughtCurrency(c.currency, c.count), c.enough) << c.currency << " " << c.count;
}

// Levels -----------------------------------------------------------------------------

TEST_F(UserProxyTest, ReachingALevelUnlocksItsSilentItemAndSelectsItInItsTheme)
{
    // Added before FreshInstall, so the installed tables contain the row.
    content.UnlockSilently.push_back(SilentRow(50, 126, 10));  // a disco outfit, theme 13
    // Both ways of reaching level 10 must unlock and select the item; they differ only in the
    // event, which AddLevel sends and SetLevel does not.
    for (bool add : {true, false})
    {
        FreshInstall();
        user->SetLevel(9);
        // Drops whatever the install and the step to level 9 recorded, so the count below belongs
        // to the change under test.
        events211.clear();
        ASSERT_FALSE(items->HasItem(126));

        if (add)
            user->AddLevel(1);
        else
            user->SetLevel(10);
        EXPECT_EQ(user->Level(), 10);
        EXPECT_TRUE(items->HasItem(126)) << add;
        // The unlock also writes a theme record, so the user proxy has to reach the theme proxy
        // while the level changes.
        ASSERT_TRUE(themes->GetSelected(13).has_value());
        EXPECT_EQ(themes->GetSelected(13)->clothId, 126);
        ASSERT_EQ(events211.size(), add ? 1u : 0u);
        if (add)
        {
            EXPECT_EQ(std::any_cast<int>(events211[0].at(0)), 3);
        }
        EXPECT_EQ(Stored("UserProxy")["Level"], 10);
    }
}

TEST_F(UserProxyTest, TheLevelStaysWithinOneAndTheTopOfTheInt)
{
    struct Case
    {
        int start;
        bool add;  // AddLevel(change), else SetLevel(change)
        int change;
        int expected;
    };
    // 5 - 10 = -5 and 1 + INT_MIN are held at 1, while INT_MAX + 1 and INT_MAX - 1 + 5 are held at
    // INT_MAX instead of wrapping to a negative level.
    const Case cases[] = {
        {INT_MAX, true, 1, INT_MAX}, {INT_MAX - 1, true, 5, INT_MAX}, {5, true, -2, 3},
        {5, true, -10, 1},           {1, true, INT_MIN, 1},           {5, false, 0, 1},
        {5, false, -4, 1},           {5, false, INT_MAX, INT_MAX},
    };
    Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.start) + (c.add ? " + " : " := ") + std::to_string(c.change));
        user->SetLevel(c.start);
        events211.clear();
        Engine::LogCapture log;
        if (c.add)
            user->AddLevel(c.change);
        else
            user->SetLevel(c.change);
        EXPECT_EQ(user->Level(), c.expected);
        EXPECT_EQ(Stored("UserProxy")["Level"], c.expected);
        // AddLevel sends its event even when the limit keeps the level where it was, as with
        // INT_MAX + 1.
        EXPECT_EQ(events211.size(), c.add ? 1u : 0u);
        // Worked out in long long because the plain int sum would overflow in the cases at the
        // top. The warning is expected exactly when the wanted level differs from the one reached.
        const long long wanted = c.add ? static_cast<long long>(c.start) + c.change : c.change;
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "it stays within 1..2147483647"),
                  wanted != c.expected);
    }
}

TEST_F(UserProxyTest, RegistrationGrantsEverySilentItemUpToTheLevelOnce)
{
    content.UnlockSilently = {SilentRow(1, 107, 0), SilentRow(2, 108, 3), SilentRow(3, 113, 5)};
    Start();
    // Jumps from level 1 to 4, past the row of level 3.
    user->SetLevel(4);
    EXPECT_FALSE(items->HasItem(108));  // SetLevel unlocks the row of exactly that level only
    // Registration catches up: with level 4 stored, the rows of levels 0 and 3 are granted, and
    // the row of level 5 still waits.
    Restart();
    EXPECT_EQ(items->ItemCount(107), 1);
    EXPECT_EQ(items->ItemCount(108), 1);
    EXPECT_FALSE(items->HasItem(113));
    // A second launch meets the same rows again. The count staying at 1 shows that owned items are
    // not granted twice.
    Restart();
    EXPECT_EQ(items->ItemCount(108), 1);
}

// Step-by-step unlock ----------------------------------------------------------------

TEST_F(UserProxyTest, TheNextUnlockIsTheFirstSequenceItemNotOwned)
{
    content.UnlockSequence = {SequenceRow(1, 101, 2), SequenceRow(2, 108, 3), SequenceRow(3, 104, 2)};
    Start();
    // With 101 owned, the search moves on to 108 and stops there; 104 is never reached, although
    // it is not owned either.
    items->AddItem(101, 1);
    int itemId = 0;
    // This is more than a question: it also records the item found as the one being unlocked,
    // which the stored model shows below.
    ASSERT_TRUE(user->HasUnlockClothes(itemId));
    EXPECT_EQ(itemId, 108);
    user->SetUnlockTime();
    user->SetUnlockTime();
    const nlohmann::json stored = Stored("UserProxy");
    EXPECT_EQ(stored["UnlockingClothesId"], 108);
    EXPECT_EQ(stored["UnlockTimes"], 2);
    // 3 is the last value of the sequence row for item 108, so the total is taken from the row
    // found, not from the calls counted.
    EXPECT_EQ(stored["TotalUnlockTimes"], 3);
    user->ResetUnlockClothes();
    EXPECT_EQ(Stored("UserProxy")["UnlockingClothesId"], 0);
    EXPECT_EQ(Stored("UserProxy")["UnlockTimes"], 0);
}

TEST_F(UserProxyTest, WithEverySequenceItemOwnedThereIsNoUnlockAndNothingChanges)
{
    content.UnlockSequence = {SequenceRow(1, 101, 2), SequenceRow(2, 108, 3)};
    Start();
    items->AddItem(101, 1);
    items->AddItem(108, 1);
    // Gives the model a count above zero, so a reset inside the call below would show in the
    // comparison.
    user->SetUnlockTime();
    const nlohmann::json before = Stored("UserProxy");
    const std::string file = SettingsFileText();
    int itemId = 0;
    EXPECT_FALSE(user->HasUnlockClothes(itemId));
    // The out parameter is overwritten even on failure: -1, not the 0 it was given.
    EXPECT_EQ(itemId, -1);
    EXPECT_EQ(Stored("UserProxy"), before);
    // The unchanged file shows that the failed search altered nothing saved.
    EXPECT_EQ(SettingsFileText(), file);
}

// Rank and title ---------------------------------------------------------------------

TEST_F(UserProxyTest, RankGainsFollowTheBandsAndNeverGoBelowFour)
{
    struct Case
    {
        int rank;
        // The remainder decides how the gain is found. At 1 a new surprise value is drawn and
        // stored; otherwise the stored one is used. If it equals a, the gain comes from the
        // surprise band, else from the usual band.
        int level;           // a = (level - 1) mod 5
        int storedSurprise;  // "KEY_SURPRISE_RANK" before the call; -1 absent
        // The random numbers in the order they are drawn: at a = 1 the surprise value comes first
        // and then the gain, otherwise the gain alone.
        std::vector<int> scripted;
        int expectedRank;
        int expectedSurprise;
    };
    // Gains lower the rank number. In the first case a = (2 - 1) mod 5 = 1, the first draw stores
    // surprise value 1, which matches, and the second draw gives 15000 - 2000 = 13000. In the next
    // case the stored 3 does not match, so the usual gain of 100 leads to 14900.
    const Case cases[] = {
        {15000, 2, -1, {1, 2000}, 13000, 1},  // a = 1 draws the surprise value; it matches: 500..2000
        {15000, 2, -1, {3, 100}, 14900, 3},   // no match: 50..100
        {5001, 4, 3, {400}, 4501, 3},         // a = 3 matches the stored 3; 400 is clamped into 500..2000
        {5000, 4, 3, {400}, 4600, 3},
        {1001, 4, 3, {300}, 701, 3},
        {3000, 5, -1, {50}, 2950, 0},  // absent counts as 0; a = 4
        {1000, 1, -1, {70}, 930, 0},   // a = 0 matches the default 0
        {800, 5, 0, {20}, 780, 0},
        {500, 3, 2, {40}, 460, 2},
        {300, 5, 0, {8}, 292, 0},
        {200, 6, -1, {15}, 185, 0},
        {100, 4, 0, {2}, 98, 0},
        {50, 4, 0, {1}, 49, 0},
        {5, 4, 0, {1}, 4, 0},         // 5 - 1 = 4
        {5, 1, 0, {}, 5, 0},          // surprise band of 5..50 gains nothing, no draw
        {4, 4, 0, {}, 4, 0},          // below every band: no gain
        {5, 2, -1, {0, 1}, 4, 0},     // 5..50 usual gain 1 lands on the floor
        {3, 4, 0, {}, 4, 0},          // below the floor: back to 4
        {20000, 4, 0, {}, 20000, 0},  // outside every band: no gain, no draw
    };
    // Leaves a stored model behind for SetRank to edit.
    Start();
    for (const Case& c : cases)
    {
        SetRank(c.rank, c.level);
        // An absent setting and a stored 0 are separate cases, so -1 removes the key instead of
        // writing a number.
        if (c.storedSurprise < 0)
            Settings().RemoveSetting("KEY_SURPRISE_RANK");
        else
            Settings().SetInt("KEY_SURPRISE_RANK", c.storedSurprise);
        UserProxy proxy;
        proxy.OnRegister();
        // Cleared after registration, so a number left over from a failed case cannot feed this
        // one.
        Random().ClearScript();
        for (int value : c.scripted)
            Random().ScriptInts({value});
        proxy.RefreshRankAndTitle(40);

        const UserRankData& rank = proxy.Rank();
        EXPECT_EQ(rank.currentRank, c.expectedRank) << "rank " << c.rank << " level " << c.level;
        // lastRank is the rank before the call exactly as it was stored, even when it was below
        // the floor.
        EXPECT_EQ(rank.lastRank, c.rank);
        // A number left over would mean that the call drew fewer than its band and surprise rule
        // require.
        EXPECT_EQ(Random().ScriptedLeft(), 0u) << "rank " << c.rank << " level " << c.level;
        // The default of 0 makes an absent key and a stored 0 read alike, which is how the rule
        // itself treats them.
        EXPECT_EQ(Settings().GetInt("KEY_SURPRISE_RANK", 0), c.expectedSurprise) << "rank " << c.rank;
        EXPECT_EQ(Stored("UserProxy")["m_rankData"]["currentRank"], c.expectedRank);
    }
}

TEST_F(UserProxyTest, TitleProgressResetsAtLevelThreeAndEveryFifthLevel)
{
    struct Case
    {
        int level;
        int progress;
        int total;
        int index;
    };
    // Starting from progress 1 of 2 at title index 4.
    const Case cases[] = {
        {3, 0, 3, 5}, {1, 0, 5, 5}, {6, 0, 5, 5}, {11, 0, 5, 5}, {2, 2, 2, 4}, {4, 2, 2, 4}, {8, 2, 2, 4},
    };
    Start();
    // Level 3, and levels with remainder 1 when divided by 5, start a new title: progress 0, index
    // 4 + 1 = 5, and a total of 3 at level 3 or 5 at the others. Elsewhere progress grows from 1
    // to 2 and the title stays. Level 8 does not count as another level 3.
    for (const Case& c : cases)
    {
        nlohmann::json model = Stored("UserProxy");
        model["Level"] = c.level;
        // Replaces the whole rank and leaves out lastTotalScore, so the 70 checked below must have
        // been set by the call, as the total before 30 was added.
        model["m_rankData"] = {{"currentRank", 900},
                               {"currentTitleIndex", 4},
                               {"totalTitleProgress", 2},
                               {"currentTitleProgress", 1},
                               {"totalScore", 70}};
        Settings().SetObject("UserProxy", model);
        UserProxy proxy;
        // The draws are not scripted here, so the new rank varies and is not checked.
        proxy.RefreshRankAndTitle(30);
        EXPECT_EQ(proxy.Rank().currentTitleProgress, c.progress) << "level " << c.level;
        EXPECT_EQ(proxy.Rank().totalTitleProgress, c.total) << "level " << c.level;
        EXPECT_EQ(proxy.Rank().currentTitleIndex, c.index) << "level " << c.level;
        EXPECT_EQ(proxy.Rank().totalScore, 100);
        EXPECT_EQ(proxy.Rank().lastTotalScore, 70);
    }
}

TEST_F(UserProxyTest, TitlesCycleWithoutShowingTheFirstAgain)
{
    content.Title = {TitleRow(1, "t0"), TitleRow(2, "t1"), TitleRow(3, "t2"), TitleRow(4, "t3"),
                     TitleRow(5, "t4")};
    struct Case
    {
        int index;
        const char* title;
        const char* next;
        const char* last;
    };
    // Past the first round the index is taken modulo the five titles, and a remainder of 0 becomes
    // 1. Index 5 therefore shows t1, as does 6 (6 mod 5 = 1). Neighbours follow the same rule:
    // next of 4 is the title of 5, t1, and last of 5 is t4. Before index 0 there is nothing, so
    // last stays t0.
    const Case cases[] = {
        {0, "t0", "t1", "t0"}, {1, "t1", "t2", "t0"}, {2, "t2", "t3", "t1"}, {3, "t3", "t4", "t2"},
        {4, "t4", "t1", "t3"}, {5, "t1", "t1", "t4"}, {6, "t1", "t2", "t1"}, {10, "t1", "t1", "t4"},
    };
    Start();
    for (const Case& c : cases)
    {
        nlohmann::json model = Stored("UserProxy");
        model["m_rankData"]["currentTitleIndex"] = c.index;
        Settings().SetObject("UserProxy", model);
        UserProxy proxy;
        proxy.OnRegister();
        EXPECT_EQ(proxy.GetTitle(), c.title) << "index " << c.index;
        EXPECT_EQ(proxy.GetNextTitle(), c.next) << "index " << c.index;
        EXPECT_EQ(proxy.GetLastTitle(), c.last) << "index " << c.index;
    }
}

TEST_F(UserProxyTest, TitlesAreDictionaryTextsWhenTheDictionaryHasThem)
{
    // A title row holds a dictionary key, not the text to show.
    content.Title = {TitleRow(1, "1201"), TitleRow(2, "1202")};
    Dictionary({{"1201", "Newcomer"}});
    Start();
    EXPECT_EQ(user->GetTitle(), "Newcomer");
    EXPECT_EQ(user->GetNextTitle(), "1202");  // no text: the key itself
}

TEST_F(UserProxyTest, WithoutTitlesEveryTitleIsEmptyAndLogged)
{
    content.Title.clear();
    Start();
    // Opened after Start, so the error is the one logged by asking for a title.
    Engine::LogCapture log;
    EXPECT_EQ(user->GetTitle(), "");
    EXPECT_EQ(user->GetNextTitle(), "");
    EXPECT_EQ(user->GetLastTitle(), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "title table is empty"));
}

// Generated rivals -------------------------------------------------------------------

TEST_F(UserProxyTest, RivalNamesRedrawAnyOfTheFivePreviousNames)
{
    // Six names against a window of five leave the sixth rival a single allowed name, which forces
    // the longest run of redraws.
    content.FakeUserName = {NameRow(1, "A"), NameRow(2, "B"), NameRow(3, "C"),
                            NameRow(4, "D"), NameRow(5, "E"), NameRow(6, "F")};
    Start();
    // Draws: A, A (redrawn) B, C, D, E, then A, B, C, D, E are all among the previous five: F.
    // After that A is allowed again. Then the seven countries.
    Random().ScriptInts({0, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 0});
    // Queued behind the name draws, because all the names are drawn before the first country.
    // Mixing the two would shift every value after the first rival.
    Random().ScriptInts({0, 23, 5, 7, 9, 11, 13});
    const std::vector<PlayerInfo> players = user->GetFakeUserNameList(7, 120);
    ASSERT_EQ(players.size(), 7u);
    std::string names;
    for (const PlayerInfo& p : players)
        names += p.pName;
    EXPECT_EQ(names, "ABCDEFA");
    EXPECT_EQ(Random().ScriptedLeft(), 0u);
    // 0 and 23 are the two ends of the country range.
    EXPECT_EQ(players[0].countryId, 0);
    EXPECT_EQ(players[1].countryId, 23);
    // Ranks are not drawn: they count upwards from the one passed in, 120 to 126.
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(players[static_cast<std::size_t>(j)].rank, 120 + j);
}

TEST_F(UserProxyTest, RivalNamesFinishWithSmallNameTables)
{
    struct Case
    {
        int names;
        int window;  // how many previous names a draw avoids
    };
    // The window is five or one less than the number of names, whichever is smaller. With two
    // names and a window of five, both would soon be barred and the redrawing would never end.
    const Case cases[] = {{1, 0}, {2, 1}, {5, 4}, {6, 5}, {9, 5}};
    for (const Case& c : cases)
    {
        content.FakeUserName.clear();
        for (int i = 1; i <= c.names; ++i)
            content.FakeUserName.push_back(NameRow(i, "n" + std::to_string(i)));
        FreshInstall();
        // 40 rivals are more than the names in any case, so names have to come round again.
        const std::vector<PlayerInfo> players = user->GetFakeUserNameList(40, 1);
        ASSERT_EQ(players.size(), 40u) << c.names;
        for (std::size_t j = 0; j < players.size(); ++j)
        {
            EXPECT_GE(players[j].countryId, 0);
            EXPECT_LE(players[j].countryId, 23);
            // The second condition keeps j - back from dropping below zero, which in an unsigned
            // index would wrap to a huge position.
            for (std::size_t back = 1; back <= static_cast<std::size_t>(c.window) && back <= j; ++back)
                EXPECT_NE(players[j].pName, players[j - back].pName) << c.names << " names, entry " << j;
        }
    }
}

TEST_F(UserProxyTest, WithoutNamesThereAreNoRivalsAndItIsLogged)
{
    // With an empty table there is no index to draw, so the call must answer before drawing.
    content.FakeUserName.clear();
    Start();
    Engine::LogCapture log;
    EXPECT_TRUE(user->GetFakeUserNameList(5, 10).empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "fake user name table is empty"));
    EXPECT_TRUE(user->GetFakeUserNameList(0, 10).empty());
}

// Display name -----------------------------------------------------------------------

TEST_F(UserProxyTest, TheDisplayNameIsMeUntilSetAndSurvivesALaunch)
{
    Start();
    // The name is read through a static method and kept under its own settings key, apart from the
    // player model.
    EXPECT_EQ(UserProxy::UserName(), "Me");
    UserProxy::SetUserName("Nadia");
    Restart();
    EXPECT_EQ(UserProxy::UserName(), "Nadia");
    EXPECT_EQ(Settings().GetString("UserNameKey"), "Nadia");
}

// Shop catalogue ---------------------------------------------------------------------

TEST_F(UserProxyTest, TheShopCatalogueGroupsThemedRowsInOrderAndIdOrder)
{
    // The rows are listed out of order, so the expected result depends on the catalogue sorting
    // them by its third value and then by id.
    content.Shop = {
        ShopRow(502, ItemType::Hair, 3, -1, ClothesCostType::Coin, 100, 7502),
        ShopRow(102, ItemType::Clothes, 1, 1),
        ShopRow(501, ItemType::Hair, 3, -1, ClothesCostType::Free, 0, 7501),  // same Order: Id first
        ShopRow(101, ItemType::Clothes, 2, 1),
        ShopRow(103, ItemType::Clothes, 2, 2),
        ShopRow(201, ItemType::Skin, 0),
    };
    // Makes 502 the selected hair, whose shop row supplies the body id checked at the end.
    SetConfigInt("Default.HairItem", 502);
    Start();

    // Flattened to theme and ids, because the entries hold pointers to rows, which could not be
    // compared with expected values directly.
    std::vector<std::pair<int, std::vector<int>>> entries;
    for (const auto& entry : user->ShopList())
    {
        std::vector<int> ids;
        for (const DRShop* row : entry->shopItems)
            ids.push_back(row->Id());
        entries.emplace_back(entry->theme, ids);
    }
    // Sorted, the rows run 201, 102, 101, 103, 501, 502. Rows of one theme share an entry, so 102
    // and 101 stand together under theme 1. Theme -1 means none, and such rows are not grouped:
    // 501 and 502 get an entry each.
    const std::vector<std::pair<int, std::vector<int>>> expected = {
        {-1, {201}}, {1, {102, 101}}, {2, {103}}, {-1, {501}}, {-1, {502}}};
    EXPECT_EQ(entries, expected);

    ASSERT_EQ(user->GetShopItemDataByType(ItemType::Hair).size(), 2u);
    EXPECT_EQ(user->GetShopItemDataByType(ItemType::Hair)[0]->shopItems[0]->Id(), 501);
    // Entries are counted, not rows: three clothes rows make two themes.
    EXPECT_EQ(user->GetShopItemDataByType(ItemType::Clothes).size(), 2u);
    EXPECT_TRUE(user->GetShopItemDataByType(ItemType::Eye).empty());
    ASSERT_NE(user->GetShopItemByTheme(1), nullptr);
    EXPECT_EQ(user->GetShopItemByTheme(1)->shopItems.size(), 2u);
    // An unknown theme answers null, so callers have to check before using the entry.
    EXPECT_EQ(user->GetShopItemByTheme(9), nullptr);
    EXPECT_EQ(user->itemThemeMapping().at(101), 1);
    // Rows without a theme are in the mapping as well, with -1, so at() finds them instead of
    // throwing.
    EXPECT_EQ(user->itemThemeMapping().at(502), -1);
    // The last value of the row for 502, not the hair item's own id.
    EXPECT_EQ(user->HairBodyId(), 7502);
}

}  // namespace
