// The chest opening and the big chest over the shipped start scene and templates: the shell
// game's timeline, no pick before Idle, OpenNum, the prize drawn afresh and a failed ad; the big
// chest's three coin prizes, its ad, the popup and leaving it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "rewards/BigTreasureUI.h"
#include "rewards/ChestCell.h"
#include "rewards/OpenChestDialog.h"
#include "rewards/RandomReward.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"

using namespace Mirova;

namespace
{
// Adds two helpers to the shared forms fixture: a tap that goes through the chest's own button,
// and a sum of holdings that shows whether a chest has paid out.
class ChestOpeningFormsTest : public ShellTest::ContestFormsFixture
{
protected:
    // Clicks the button whatever state the chest is in, so it is left to the code under test to
    // turn the tap down.
    static void Tap(ChestCell& cell) { cell.GetSceneObject().GetComponent<Engine::Button>()->Click(); }
    // The total count of every reward of pool 5 the player holds.
    static int PoolHoldings()
    {
        // A set, because two rows of the pool may give the same item, whose count must be added
        // only once.
        std::set<int> ids;
        for (const DRRewardRnd* row : RandomReward::RowsOfType(5))
            ids.insert(row->ItemId);
        int total = 0;
        for (int id : ids)
            total += ProxyManager::ItemProxy()->ItemCount(id);
        return total;
    }
};
}  // namespace

TEST_F(ChestOpeningFormsTest, TheShellGameRunsItsTimelineAndTakesNoPickBeforeIdle)
{
    ReachMainForm();
    auto* form = Open<OpenChestDialog>(UIFormType::OpenChestUI);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Cell(2), nullptr);
    EXPECT_FALSE(Shown(*form, "panel/choose"));
    const int before = PoolHoldings();

    // Every state before Idle: taps on every chest ask for no ad and open nothing.
    std::vector<ChestBallStatus> seen;
    while (form->BallStatus() != ChestBallStatus::Idle && seen.size() < 1000)
    {
        // Notes a state only when it changes, so the many frames spent in one state give a single
        // entry and the list can be compared with the expected order.
        if (seen.empty() || seen.back() != form->BallStatus())
            seen.push_back(form->BallStatus());
        for (int i = 0; i < OpenChestDialog::BALL_COUNT; ++i)
            Tap(*form->Cell(i));
        // Lets any ad that a tap did ask for run to its end, so it would show in the counts
        // checked after the loop.
        ads.Settle();
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<ChestBallStatus>{ChestBallStatus::ShowReward, ChestBallStatus::Turn,
                                                  ChestBallStatus::Moving}));
    EXPECT_EQ(ads.network.Shows(true), 0);
    EXPECT_EQ(form->OpenedCount(), 0);
    EXPECT_EQ(PoolHoldings(), before);

    // The form gets one more frame after turning Idle before the hint and the ad marks are looked
    // for.
    Frames(1);
    EXPECT_TRUE(Shown(*form, "panel/choose"));
    for (int i = 0; i < OpenChestDialog::BALL_COUNT; ++i)
    {
        EXPECT_EQ(form->Cell(i)->Status(), ChestBallStatus::Idle);
        EXPECT_TRUE(Shown(*form, "panel/root/" + form->Cell(i)->GetSceneObject().GetName() + "/ad"));
    }
    // The shuffle has ended with the chests back in their resting row.
    Seconds(1);
    // Rounding takes up float error in the positions. A set ignores which chest ended where, since
    // the shuffle may swap them, but two chests on one spot would leave it a value short.
    std::set<int> xs;
    for (int i = 0; i < OpenChestDialog::BALL_COUNT; ++i)
        xs.insert(static_cast<int>(std::lround(form->Cell(i)->GetTransform().GetLocalPosition().x)));
    EXPECT_EQ(xs, (std::set<int>{-210, 0, 210}));
}

TEST_F(ChestOpeningFormsTest, AtMostOpenNumChestsOpenEachForOneAdAndAFailedAdLeavesItClosed)
{
    ReachMainForm();
    auto* form = Open<OpenChestDialog>(UIFormType::OpenChestUI);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetOpenNum(), 2);
    ASSERT_TRUE(RunUntil([&] { return form->Cell(0)->Status() == ChestBallStatus::Idle; }, 600));
    const int before = PoolHoldings();

    // Makes the ad fail while it is being shown, so the request still counts as one showing but
    // brings no prize. It stays on until it is set back, which has to happen before the next tap.
    ads.network.failDisplay = true;
    Tap(*form->Cell(0));
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_EQ(form->Cell(0)->Status(), ChestBallStatus::Idle) << "a failed ad leaves it closed";
    EXPECT_EQ(PoolHoldings(), before);
    ads.network.failDisplay = false;

    Tap(*form->Cell(0));
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_open_chest_R");
    EXPECT_EQ(form->Cell(0)->Status(), ChestBallStatus::Opened);
    EXPECT_EQ(form->OpenedCount(), 1);
    // The prize is read after the opening, because opening draws it anew; the amount for an
    // earlier prize might not match.
    EXPECT_EQ(PoolHoldings(), before + form->Cell(0)->Reward()->Num);
    EXPECT_TRUE(Shown(*form, "panel/choose"));
    // The failed showing is in this count as well, so the later checks compare with the saved
    // number and not with the count of opened chests.
    const int requests = ads.network.Shows(true);
    Tap(*form->Cell(0));
    ads.Settle();
    EXPECT_EQ(ads.network.Shows(true), requests) << "an opened chest takes no tap";

    Tap(*form->Cell(1));
    ads.Settle();
    EXPECT_EQ(form->OpenedCount(), 2);
    EXPECT_FALSE(Shown(*form, "panel/choose")) << "the hint goes with the last allowed chest";
    const int afterTwo = PoolHoldings();
    Tap(*form->Cell(2));
    ads.Settle();
    // The one extra request belongs to the second chest, so the tap on the third has added none.
    EXPECT_EQ(ads.network.Shows(true), requests + 1) << "the third chest asks for no ad";
    EXPECT_EQ(form->Cell(2)->Status(), ChestBallStatus::Idle);
    EXPECT_EQ(PoolHoldings(), afterTwo);
}

TEST_F(ChestOpeningFormsTest, ThePrizeIsDrawnAfreshNotTheOneTheChestShowedFirst)
{
    ReachMainForm();
    auto* form = Open<OpenChestDialog>(UIFormType::OpenChestUI);
    ASSERT_NE(form, nullptr);
    // Raised from the 2 the form opens with, so that all three chests can be opened in each
    // showing.
    form->SetOpenNum(3);
    ASSERT_TRUE(RunUntil([&] { return form->BallStatus() == ChestBallStatus::Idle; }, 600));
    Frames(1);
    // Over several showings some chest opens on another prize than it first showed.
    bool differed = false;
    // A fresh draw can hit the shown prize by chance, so one equal pair proves nothing. Up to 8
    // showings of 3 chests give 24 chances to differ, and the loop ends after the first showing
    // with a difference.
    for (int showing = 0; showing < 8 && !differed; ++showing)
    {
        if (showing > 0)
        {
            form->Close();
            Frames(2);
            form = Open<OpenChestDialog>(UIFormType::OpenChestUI);
            // Set again for each showing, as the form has been closed and opened in between.
            form->SetOpenNum(3);
            ASSERT_TRUE(RunUntil([&] { return form->BallStatus() == ChestBallStatus::Idle; }, 600));
            Frames(1);
        }
        for (int i = 0; i < OpenChestDialog::BALL_COUNT; ++i)
        {
            // Kept before the tap, since opening replaces the chest's reward. Rows are compared by
            // address, so two different rows count as different prizes even if they give the same
            // item.
            const DRRewardRnd* shown = form->Cell(i)->Reward();
            Tap(*form->Cell(i));
            ads.Settle();
            differed = differed || form->Cell(i)->Reward() != shown;
        }
        EXPECT_EQ(form->OpenedCount(), 3);
    }
    EXPECT_TRUE(differed);
}

TEST_F(ChestOpeningFormsTest, TheBigChestGivesOnly1000Or1200Or1500Coins)
{
    struct Case
    {
        int draw;
        int coins;
    };
    for (const Case c : {Case{0, 1000}, Case{1, 1200}, Case{2, 1500}})
    {
        // Starts at a pair no draw would ask for, so the check below also fails if the function is
        // never called.
        std::pair<int, int> asked{-1, -1};
        EXPECT_EQ(BigTreasureUI::PickRewardCoin(
                      [&](int a, int b)
                      {
                          asked = {a, b};
                          return c.draw;
                      }),
                  c.coins);
        // The draws 0, 1 and 2 each pick one of the three prizes, so the upper bound 3 is
        // exclusive.
        EXPECT_EQ(asked, std::make_pair(0, 3));
    }
}

TEST_F(ChestOpeningFormsTest, TheBigChestOpensForAnAdAndPaysThroughThePopupThatClosesIt)
{
    ReachMainForm();
    auto* form = Open<BigTreasureUI>(UIFormType::BigTreasureUI);
    ASSERT_NE(form, nullptr);
    const std::string tips = TextOf(*form, "panel/talkImage/tipsText");
    EXPECT_TRUE(tips.find("chest") != std::string::npos) << tips;
    EXPECT_TRUE(Shown(*form, "panel/btnOpen"));
    EXPECT_FALSE(Shown(*form, "panel/lightEffect"));
    auto* box = Node(*form, "panel/box")->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetSkeletonData(), nullptr) << box->GetLoadError();
    // What track 0 plays, "loop" appended when it loops.
    const auto playing = [box = Engine::Ref<Engine::SkeletonAnimation>(box)]
    {
        // The lambda holds a Ref and not the raw pointer because the last check calls it after the
        // form has closed; if the component were gone, the answer would be "nothing".
        const Engine::SkeletonAnimation::TrackEntry* entry =
            box ? box->GetCurrent(BigTreasureUI::BoxTrack) : nullptr;
        // A looping "idle" reads as "idle loop" and a single "open" as "open", so one string
        // checks both the name and the loop flag.
        return entry ? entry->animation + (entry->loop ? " loop" : "") : std::string("nothing");
    };
    // How opaque the closed and the open chest are drawn.
    const auto drawn = [&](const char* part)
    { return Node(*form, std::string("panel/box/") + part)->GetComponent<Engine::Image>()->GetColor().a; };
    // At rest the closed picture is fully opaque and the open one invisible; the two values have
    // traded places once the opening has played.
    EXPECT_EQ(playing(), "idle loop");
    EXPECT_FLOAT_EQ(drawn("closed"), 1.0f);
    EXPECT_FLOAT_EQ(drawn("opened"), 0.0f);

    ads.network.failDisplay = true;
    Click(*form, "panel/btnOpen");
    ads.Settle();
    EXPECT_TRUE(Shown(*form, "panel/btnOpen")) << "a failed ad changes nothing";
    EXPECT_EQ(playing(), "idle loop");
    ads.network.failDisplay = false;

    ItemProxy& items = *ProxyManager::ItemProxy();
    // Item 1 is the coins. The count is taken before the paid opening, so that the moment of
    // payment can be told from it.
    const int coins = items.ItemCount(1);
    Click(*form, "panel/btnOpen");
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_big_box_R");
    EXPECT_EQ(playing(), "open");
    EXPECT_FALSE(Shown(*form, "panel/btnOpen"));
    EXPECT_FALSE(Shown(*form, "panel/btnNo"));
    EXPECT_FALSE(Shown(*form, "panel/talkImage"));
    // The light comes in during the opening and not with the click, so the test waits a little
    // before looking.
    Seconds(0.4);
    EXPECT_TRUE(Shown(*form, "panel/lightEffect"));
    ASSERT_TRUE(RunUntil([&] { return Form(UIFormType::GeneralReward) != nullptr; }));
    EXPECT_EQ(playing(), "openidle loop") << "queued after the opening";
    EXPECT_FLOAT_EQ(drawn("closed"), 0.0f);
    EXPECT_FLOAT_EQ(drawn("opened"), 1.0f);
    const std::string count = TextOf(*Form(UIFormType::GeneralReward), "container/textCount");
    EXPECT_TRUE(count == "+1000" || count == "+1200" || count == "+1500") << count;
    EXPECT_EQ(items.ItemCount(1), coins) << "the popup puts the coins in when it closes";

    Click(*Form(UIFormType::GeneralReward), "container/btnGet");
    // substr(1) drops the plus sign: "+1200" becomes 1200. The amount shown is thus the amount
    // paid, whichever prize was drawn.
    EXPECT_EQ(items.ItemCount(1), coins + std::stoi(count.substr(1)));
    // Nobody closes the big chest here: it leaves by itself once the popup has been dismissed.
    EXPECT_TRUE(RunUntil([&] { return Form(UIFormType::BigTreasureUI) == nullptr; }));
    EXPECT_EQ(playing(), "idle loop") << "closing sets the chest back to idle";
}
