// The two nine-chest forms over the shipped start scene and templates: the free picks, the ad
// refills and where the ad button stops, the best reward, the prizes put in as chests open, the
// alternating free picks of the ad variant kept in the settings, and the weighted draw they share.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/ui/Image.h"
#include "rewards/Chest9UI.h"
#include "rewards/RandomReward.h"
#include "rewards/TreasureChest9UI.h"
#include "rewards/TreasureChest9UITest.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"

using namespace Mirova;

namespace
{
class TreasureChestFormsTest : public ShellTest::ContestFormsFixture
{
protected:
    // Clicks the first closed chest; false when every chest is open.
    static bool ClickClosedChest(const std::vector<Chest9UI*>& chests)
    {
        for (Chest9UI* chest : chests)
            if (!chest->IsFloped())
            {
                chest->onClick.Invoke(chest);
                return true;
            }
        return false;
    }
    static int OpenedCount(const std::vector<Chest9UI*>& chests)
    {
        int n = 0;
        for (const Chest9UI* chest : chests)
            n += chest->IsFloped() ? 1 : 0;
        return n;
    }
    // What an opened chest shows: its prize sprite and text.
    static std::pair<std::string, std::string> Prize(const Chest9UI& chest)
    {
        const auto* image = chest.ItemImageObject()->GetComponent<Engine::Image>();
        const auto* text = chest.ItemTextObject()->GetComponent<Engine::Text>();
        return {image->GetSprite(), text->GetText()};
    }
    // The total count of every item the player holds, by id.
    static std::map<int, int> Holdings(std::initializer_list<int> ids)
    {
        std::map<int, int> held;
        for (int id : ids)
            held[id] = ProxyManager::ItemProxy()->ItemCount(id);
        return held;
    }
};
}  // namespace

TEST_F(TreasureChestFormsTest, NineChestsOfferTheAdAfterEachThirdPickButNotAfterTwoAds)
{
    ReachMainForm();
    auto* form = Open<TreasureChest9UI>(UIFormType::TreasureUI);
    ASSERT_NE(form, nullptr);
    const std::vector<Chest9UI*>& chests = form->Chests();
    ASSERT_EQ(chests.size(), 9u);
    EXPECT_FALSE(Shown(*form, "panel/btnAd"));

    // Three rounds of three picks: the ad after the first two rounds only.
    for (int round = 0; round < 3; ++round)
    {
        for (int pick = 0; pick < 3; ++pick)
        {
            EXPECT_FALSE(Shown(*form, "panel/btnAd")) << "round " << round << " pick " << pick;
            ASSERT_TRUE(ClickClosedChest(chests));
            ads.Settle();
        }
        EXPECT_EQ(form->RemainLuckyTime(), 0);
        EXPECT_EQ(OpenedCount(chests), 3 * (round + 1));
        // With no picks left a closed chest does not open.
        ASSERT_TRUE(ClickClosedChest(chests) || round == 2);
        EXPECT_EQ(OpenedCount(chests), 3 * (round + 1));
        if (round < 2)
        {
            ASSERT_TRUE(Shown(*form, "panel/btnAd")) << "round " << round;
            Click(*form, "panel/btnAd");
            ads.Settle();
            EXPECT_EQ(ads.network.LastShown(true), "walk_level_box_R");
            EXPECT_EQ(form->LookCount(), round + 1);
            EXPECT_EQ(form->RemainLuckyTime(), 3);
        }
        else
            EXPECT_FALSE(Shown(*form, "panel/btnAd")) << "a third ad is never offered";
    }
    EXPECT_EQ(ads.network.Shows(true), 2);

    // Nine different prizes: the pool gives none twice.
    std::set<std::pair<std::string, std::string>> prizes;
    for (const Chest9UI* chest : chests)
        prizes.insert(Prize(*chest));
    EXPECT_EQ(prizes.size(), 9u);
    EXPECT_EQ(Events("open_treasure_chest").size(), 10u);  // the show and nine clicks
    EXPECT_EQ(Events("reward_click").size(), 1u);
}

TEST_F(TreasureChestFormsTest, NineChestsPutEachPrizeInWhenItsChestOpensAndAFailedAdRefillsNothing)
{
    ReachMainForm();
    auto* form = Open<TreasureChest9UI>(UIFormType::TreasureUI);
    ASSERT_NE(form, nullptr);
    const auto before = Holdings({1, 2, 3, 903, 905, 908, 110, 120});
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ClickClosedChest(form->Chests()));
    const auto after = Holdings({1, 2, 3, 903, 905, 908, 110, 120});
    // Each opened chest's text is "+Num" of what was added: the sum of the added counts matches.
    int shown = 0;
    for (const Chest9UI* chest : form->Chests())
        if (chest->IsFloped())
            shown += std::stoi(Prize(*chest).second.substr(1));
    int added = 0;
    for (const auto& [id, count] : after)
        added += count - before.at(id);
    EXPECT_EQ(added, shown);

    ads.network.failDisplay = true;
    Click(*form, "panel/btnAd");
    ads.Settle();
    EXPECT_EQ(form->RemainLuckyTime(), 0);
    EXPECT_EQ(form->LookCount(), 0);
    EXPECT_TRUE(Shown(*form, "panel/btnAd"));
    ClickClosedChest(form->Chests());
    EXPECT_EQ(OpenedCount(form->Chests()), 3);
}

TEST_F(TreasureChestFormsTest, TheBestRewardIsAnUnownedOneAdOutfitElseCoins)
{
    ReachMainForm();
    ItemProxy& items = *ProxyManager::ItemProxy();
    // The shipped shop sells outfits 110 and 120 for one ad; none other. Ownership grows case by case.
    struct Case
    {
        std::vector<int> owned;
        std::set<int> allowed;
    };
    for (const Case& c : std::vector<Case>{{{}, {110, 120}}, {{120}, {110}}, {{110}, {1}}})
    {
        for (int id : c.owned)
            if (!items.HasItem(id))
                items.AddItem(id, 1);
        std::set<int> seen;
        for (int draw = 0; draw < 40; ++draw)
        {
            const DRItem* best = TreasureChest9UI::GetBestReward();
            ASSERT_NE(best, nullptr);
            seen.insert(best->Id());
        }
        EXPECT_EQ(seen, c.allowed) << "owned " << c.owned.size();
    }
}

TEST_F(TreasureChestFormsTest, TheAdVariantAlternatesThreeAndTwoFreePicksThroughTheSettings)
{
    // The count of earlier showings comes from the settings file, as after a restart.
    StoreSetting([](Engine::SettingsStore& store) { store.SetInt("kTREASURE_SHOWN_TIMES", 5); });
    ReachMainForm();
    for (const int expected : {2, 3, 2})
    {
        auto* form = Open<TreasureChest9UITest>(UIFormType::TreasureChestUITest);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->RemainLuckyTime(), expected);
        EXPECT_EQ(Shown(*form, "panel/titleImageThree"), expected == 3);
        EXPECT_EQ(Shown(*form, "panel/titleImageTwo"), expected == 2);
        form->Close();
        Frames(2);
    }
    EXPECT_EQ(SavedSettings().dump().find("\"kTREASURE_SHOWN_TIMES\":8") != std::string::npos, true)
        << SavedSettings().dump();
}

TEST_F(TreasureChestFormsTest, TheAdVariantSellsEachFurtherChestForOneAdOrANewSetForOne)
{
    ReachMainForm();
    auto* form = Open<TreasureChest9UITest>(UIFormType::TreasureChestUITest);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->RemainLuckyTime(), 3);
    const std::vector<Chest9UI*>& chests = form->Chests();
    auto badges = [&]
    {
        int n = 0;
        for (Chest9UI* chest : chests)
            n += chest->GetSceneObject().Find("adImage")->IsActiveInHierarchy() ? 1 : 0;
        return n;
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ClickClosedChest(chests));
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), 0) << "free picks need no ad";
    EXPECT_TRUE(Shown(*form, "panel/btnAd"));
    EXPECT_TRUE(Shown(*form, "panel/btnNoThanks"));

    // A closed chest now costs one ad each; the badges show on the closed chests.
    ASSERT_TRUE(ClickClosedChest(chests));
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_nine_box_R");
    EXPECT_EQ(OpenedCount(chests), 4);
    EXPECT_EQ(badges(), 5);

    // A failed ad leaves the chest closed.
    ads.network.failDisplay = true;
    ASSERT_TRUE(ClickClosedChest(chests));
    ads.Settle();
    EXPECT_EQ(OpenedCount(chests), 4);
    ads.network.failDisplay = false;

    // The ad button buys a new set of free picks and hides the badges.
    Click(*form, "panel/btnAd");
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_box_R");
    EXPECT_EQ(form->RemainLuckyTime(), 3);
    EXPECT_EQ(badges(), 0);
    EXPECT_FALSE(Shown(*form, "panel/btnAd"));
    const int requests = ads.network.Shows(true);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ClickClosedChest(chests));
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), requests);
    EXPECT_EQ(OpenedCount(chests), 7);
    // Each prize is "x" and its count, from the NewReward atlas.
    for (const Chest9UI* chest : chests)
        if (chest->IsFloped())
        {
            EXPECT_EQ(Prize(*chest).second.front(), 'x');
            EXPECT_EQ(chest->ItemImageObject()->GetComponent<Engine::Image>()->GetAtlas(), "40008");
        }
}

TEST_F(TreasureChestFormsTest, TheWeightedDrawGivesTheFirstRowOneExtraShare)
{
    ReachMainForm();
    // Pool 5 holds five rows of weight 1: r is drawn from [0, 5] and 5 falls back to the first.
    const std::vector<const DRRewardRnd*> pool = RandomReward::RowsOfType(5);
    ASSERT_EQ(pool.size(), 5u);
    struct Case
    {
        int r;
        int index;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 0}})
    {
        std::pair<int, int> asked{-1, -1};
        const int index = RandomReward::Draw(pool,
                                             [&](int a, int b)
                                             {
                                                 asked = {a, b};
                                                 return c.r;
                                             });
        EXPECT_EQ(index, c.index) << "r " << c.r;
        EXPECT_EQ(asked, std::make_pair(0, 6));
    }
    std::vector<const DRRewardRnd*> rows = pool;
    const DRRewardRnd* taken = RandomReward::DrawAndRemove(rows, [](int, int) { return 2; });
    EXPECT_EQ(taken, pool[2]);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(RandomReward::Draw({}), -1);
}
