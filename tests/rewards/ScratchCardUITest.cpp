// The scratch card over the shipped start scene and its template: every dealt card holds three
// of the winning icon and at most two of any other; scratching waits for the ad; once enough of
// the cover is gone the cover goes, the three winning cells light up in grid order and the
// reward is put in, once, however often the threshold is reached; closing restores the cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../screens/ContestFormsFixture.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScratchCover.h"
#include "rewards/ScratchCardUI.h"
#include "rewards/ScratchCell.h"
#include "screens/GeneralRewardDialog.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
// Adds a record of the engine's log lines to the shared fixture, along with helpers that rub the
// cover, list the lit cells and read what the player holds.
class ScratchCardUITest : public ShellTest::ContestFormsFixture
{
protected:
    void SetUp() override
    {
        ContestFormsFixture::SetUp();
        // Subscribed after the base set-up, so lines logged during that are not recorded. The
        // handler captures this and stores its own copy of the text, which can then be searched
        // after the log call is over.
        m_Log = Engine::Log::Subscribe([this](const Engine::LogLine& line) { log.emplace_back(line.text); });
    }
    // Undoes SetUp in reverse: the handler goes first, so nothing logged while the base fixture is
    // taken down reaches it.
    void TearDown() override
    {
        Engine::Log::Unsubscribe(m_Log);
        ContestFormsFixture::TearDown();
    }
    // Goes to the main form first, so it serves for the first opening in a test; a second opening
    // calls Open directly.
    ScratchCardUI* OpenCard()
    {
        ReachMainForm();
        return Open<ScratchCardUI>(UIFormType::ScratchCardUI);
    }
    // Rubs the whole cover away, row by row of the mask.
    static void ScratchAll(Engine::ScratchCover& cover, const Engine::Rect& rect)
    {
        // One stroke per mask row, through the middle of the row. For a height of 100 and 50 rows
        // the step is 2 and the strokes run at 1, 3 and so on up to 99. The mask must have at
        // least one row, or the step is not finite.
        const float step = rect.height / static_cast<float>(cover.GetMaskRows());
        for (float y = rect.y + step / 2; y < rect.YMax(); y += step)
            cover.EraseStroke({rect.x, y}, {rect.XMax(), y});
    }
    static std::vector<int> LitCells(const ScratchCardUI& card)
    {
        // The indices come out in ascending order, so the list can be compared directly with the
        // winning cells. A cell counts as soon as its highlight is active, even while it is still
        // fading in.
        std::vector<int> lit;
        for (int i = 0; i < ScratchCardUI::CellCount; ++i)
            if (card.Cell(i)->Highlight()->GetSceneObject().IsActiveInHierarchy())
                lit.push_back(i);
        return lit;
    }
    static int Holding(int itemId)
    {
        // Item 1 is coins and is held by the UserProxy; other items are counted by the ItemProxy.
        return itemId == 1 ? ProxyManager::UserProxy()->Coin() : ProxyManager::ItemProxy()->ItemCount(itemId);
    }

    std::vector<std::string> log;

private:
    // The handle from Subscribe, needed to unsubscribe in TearDown.
    int m_Log = 0;
};
}  // namespace

TEST(ScratchCardDeal, EveryCardHoldsThreeWinningIconsAndAtMostTwoOfAnyOther)
{
    const std::vector<std::string>& items = ScratchCardUI::Items();
    std::map<std::string, int> winners;
    // Fixed seeds make a failure repeatable with the same standard library, and the seed is in the
    // message. The distribution's algorithm is left to the implementation, so another library may
    // deal other cards for the same seed.
    for (unsigned seed = 1; seed <= 3000; ++seed)
    {
        std::mt19937 random(seed);
        // DealCard is given a half-open range, from a up to but not including b, while the
        // standard distribution includes both ends; hence b - 1. An empty range (a equal to b)
        // must not be asked for.
        const auto range = [&random](int a, int b)
        { return std::uniform_int_distribution<int>(a, b - 1)(random); };
        const ScratchCardUI::Card card = ScratchCardUI::DealCard(items, range);
        ASSERT_EQ(card.iconNames.size(), 9u) << "seed " << seed;
        std::map<std::string, int> counts;
        for (const std::string& name : card.iconNames)
        {
            ASSERT_NE(std::find(items.begin(), items.end(), name), items.end()) << name;
            ++counts[name];
        }
        // Indexing the map adds a 0 for a winning name that is not on the card, so that case fails
        // here too.
        ASSERT_EQ(counts[card.winning], 3) << "seed " << seed;
        for (const auto& [name, count] : counts)
        {
            if (name != card.winning)
            {
                ASSERT_LE(count, 2) << name << ", seed " << seed;
            }
        }
        ++winners[card.winning];
    }
    // Each of the five icons wins about a fifth of the cards (600 of 3000).
    ASSERT_EQ(winners.size(), items.size());
    // With a chance of one fifth the standard deviation is about 22 wins (the root of 3000 * 0.2 *
    // 0.8), so 120 is more than five of them. The check catches a lopsided draw without depending
    // on exact counts.
    for (const auto& [name, wins] : winners)
        EXPECT_NEAR(wins, 600, 120) << name;
    // Too few names to place six others without a third copy: no card rather than a loop.
    EXPECT_TRUE(ScratchCardUI::DealCard({"bag", "shoes", "glasses"}).iconNames.empty());
}

TEST_F(ScratchCardUITest, OpeningDealsACardAndScratchingWaitsForTheAd)
{
    ScratchCardUI* card = OpenCard();
    ASSERT_NE(card, nullptr);
    Engine::ScratchCover* cover = card->Cover();
    ASSERT_NE(cover, nullptr);
    // A copy, so the later comparisons are against the card as it was first dealt.
    const ScratchCardUI::Card dealt = card->CurrentCard();
    ASSERT_EQ(dealt.iconNames.size(), 9u);
    for (int i = 0; i < ScratchCardUI::CellCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(card->Cell(i)->Icon()->GetAtlas(), "40009");
        EXPECT_EQ(card->Cell(i)->Icon()->GetSprite(), dealt.iconNames[static_cast<std::size_t>(i)]);
        // Selected must be set on exactly the cells that hold the winning icon, since the reveal
        // is expected to light those.
        EXPECT_EQ(card->Cell(i)->Selected, dealt.iconNames[static_cast<std::size_t>(i)] == dealt.winning);
    }
    EXPECT_EQ(Node(*card, "panel/preview/previewImg")->GetComponent<Engine::Image>()->GetSprite(),
              dealt.winning);
    EXPECT_EQ(TextOf(*card, "panel/preview/previewText"), "scratch 3x");
    // An ASSERT, because the following lines read the row's fields.
    ASSERT_NE(card->Reward(), nullptr);
    EXPECT_EQ(card->Reward()->Type, 4);
    EXPECT_EQ(TextOf(*card, "panel/rewardRow/rewardText"), std::to_string(card->Reward()->Num));
    EXPECT_TRUE(Shown(*card, "panel/card/unlockGo"));
    EXPECT_TRUE(Shown(*card, "panel/card/maskImage"));

    // Locked: the pointer erases nothing.
    EXPECT_FALSE(cover->GetOperation());
    // A failed ad leaves it locked.
    ads.network.failDisplay = true;
    // The ad is made to fail first, so the same button is also shown to work a second time after a
    // failure.
    Click(*card, "panel/card/unlockGo/btnUnlock");
    ads.Settle();
    EXPECT_FALSE(card->CanOperation());
    EXPECT_FALSE(cover->GetOperation());
    EXPECT_TRUE(Shown(*card, "panel/card/unlockGo"));

    ads.network.failDisplay = false;
    Click(*card, "panel/card/unlockGo/btnUnlock");
    ads.Settle();
    Frames(2);
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_open_scratch_R");
    EXPECT_TRUE(card->CanOperation());
    EXPECT_TRUE(cover->GetOperation());
    EXPECT_FALSE(Shown(*card, "panel/card/unlockGo"));
    EXPECT_TRUE(Shown(*card, "panel/card/scratchGuideHand"));
    // Compares the whole text of the line, so a change to the logged message has to be made here
    // as well.
    EXPECT_NE(std::find(log.begin(), log.end(), "获取刮刮卡权限！！"), log.end());

    // A little rubbing sends the hand away but does not finish the card.
    const Engine::Rect rect = cover->GetSceneObject().GetComponent<Engine::RectTransform>()->GetRect();
    // One stroke across the middle is meant to fall between the two thresholds: enough to hide the
    // hand, too little to finish. Both bounds are checked first, so a change to the brush or the
    // thresholds shows up there and not as a puzzling failure further down.
    cover->EraseStroke({rect.x, rect.Center().y}, {rect.XMax(), rect.Center().y});
    EXPECT_GE(cover->GetErasedFraction(), ScratchCardUI::HideGuideFraction);
    EXPECT_LT(cover->GetErasedFraction(), card->FillCondition());
    EXPECT_FALSE(Shown(*card, "panel/card/scratchGuideHand"));
    EXPECT_FALSE(card->DrawFinish());
    EXPECT_TRUE(Shown(*card, "panel/card/maskImage"));
}

TEST_F(ScratchCardUITest, TheRevealLightsTheWinningCellsInOrderAndPaysOnceEvenWhenTheThresholdComesTwice)
{
    ScratchCardUI* card = OpenCard();
    ASSERT_NE(card, nullptr);
    Click(*card, "panel/card/unlockGo/btnUnlock");
    ads.Settle();
    Frames(2);
    ASSERT_TRUE(card->CanOperation());
    // The item and amount are copied before the reveal, and the holding is read before anything is
    // granted, so the later sums do not depend on the form's state.
    const int itemId = card->Reward()->ItemId, num = card->Reward()->Num;
    const int before = Holding(itemId);
    // Collected from cell 0 upwards, which is the order in which the cells are expected to light.
    std::vector<int> winning;
    for (int i = 0; i < ScratchCardUI::CellCount; ++i)
        if (card->CurrentCard().iconNames[static_cast<std::size_t>(i)] == card->CurrentCard().winning)
            winning.push_back(i);
    ASSERT_EQ(winning.size(), 3u);

    Engine::ScratchCover& cover = *card->Cover();
    ScratchAll(cover, cover.GetSceneObject().GetComponent<Engine::RectTransform>()->GetRect());
    EXPECT_TRUE(card->DrawFinish());
    EXPECT_FALSE(Shown(*card, "panel/card/maskImage")) << "the rest of the cover goes";

    // One winning cell lights, then the next 0.3 s later, then the last.
    Frames(2);
    // Compares with the first part of the winning list. If cells 1, 4 and 8 win, the lit cells are
    // 1, then 1 and 4, then all three.
    EXPECT_EQ(LitCells(*card), std::vector<int>(winning.begin(), winning.begin() + 1));
    Seconds(0.3);
    EXPECT_EQ(LitCells(*card), std::vector<int>(winning.begin(), winning.begin() + 2));
    Engine::Image& first = *card->Cell(winning[0])->Highlight();
    // The first highlight has finished fading in by now. This is the baseline for the next step: a
    // second reveal would start the fade again, and the alpha would be below 1 one frame later.
    EXPECT_FLOAT_EQ(first.GetAlpha(), 1.0f);
    // The threshold reported again mid-reveal starts no second reveal: nothing fades in again.
    card->OnScratchProgress(0.95f);
    Frames(1);
    EXPECT_FLOAT_EQ(first.GetAlpha(), 1.0f);
    Seconds(0.3);
    EXPECT_EQ(LitCells(*card), winning);
    // All three cells are lit, yet the dialog must not be open already; it is waited for
    // separately below.
    EXPECT_EQ(FormAs<GeneralRewardDialog>(UIFormType::GeneralReward), nullptr)
        << "the reward waits for the last";

    ASSERT_TRUE(RunUntil([&] { return FormAs<GeneralRewardDialog>(UIFormType::GeneralReward) != nullptr; }));
    GeneralRewardDialog* dialog = FormAs<GeneralRewardDialog>(UIFormType::GeneralReward);
    ASSERT_NE(dialog->Data(), nullptr);
    EXPECT_EQ(dialog->Data()->ItemId, itemId);
    EXPECT_EQ(dialog->Data()->Count, num);
    dialog->OnClickGet();
    EXPECT_EQ(Holding(itemId), before + num);

    // And once more after the reward was taken: no second reward.
    card->OnScratchProgress(1.0f);
    // Well beyond the two steps of 0.3 s between the cells, so a second reveal would have time to
    // light them and bring up its dialog.
    Seconds(3);
    EXPECT_EQ(FormAs<GeneralRewardDialog>(UIFormType::GeneralReward), nullptr) << "no second reward dialog";
    EXPECT_EQ(Holding(itemId), before + num);
    EXPECT_EQ(LitCells(*card), winning);
}

TEST_F(ScratchCardUITest, ClosingRestoresTheCoverAndTheNextOpeningDealsAFreshLockedCard)
{
    ScratchCardUI* card = OpenCard();
    ASSERT_NE(card, nullptr);
    Click(*card, "panel/card/unlockGo/btnUnlock");
    ads.Settle();
    Frames(2);
    Engine::ScratchCover& cover = *card->Cover();
    ScratchAll(cover, cover.GetSceneObject().GetComponent<Engine::RectTransform>()->GetRect());
    ASSERT_TRUE(card->DrawFinish());
    // Closed straight after the threshold, while the reveal is still under way. The cover
    // reference is read again after this, so the test relies on the closed form's objects staying
    // alive.
    Click(*card, "panel/btnClose");
    Frames(2);
    EXPECT_EQ(FormAs<ScratchCardUI>(UIFormType::ScratchCardUI), nullptr);
    EXPECT_EQ(cover.GetErasedFraction(), 0);

    // The main form is already reached, so the card is opened directly and not through OpenCard.
    card = Open<ScratchCardUI>(UIFormType::ScratchCardUI);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->DrawFinish());
    EXPECT_FALSE(card->CanOperation());
    EXPECT_FALSE(card->Cover()->GetOperation());
    EXPECT_TRUE(Shown(*card, "panel/card/maskImage"));
    EXPECT_TRUE(Shown(*card, "panel/card/unlockGo"));
    EXPECT_TRUE(LitCells(*card).empty());
    // Long enough for the interrupted reveal to have ended in a reward dialog if closing had not
    // stopped it.
    Seconds(2);
    EXPECT_EQ(FormAs<GeneralRewardDialog>(UIFormType::GeneralReward), nullptr)
        << "the closed card's reveal does not go on";
}
