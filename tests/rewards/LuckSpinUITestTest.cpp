// The reward spin over the shipped start scene and its template: the buttons, text and bar by
// the stored spin count, the count stored as a spin starts, the gift row every fourth spin
// whatever the draw, the gift box opening before its coins, the row of the segment the wheel
// stopped on granted when two rows share an item, and taps ignored while it spins.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../screens/ContestFormsFixture.h"
#include "data/DataTableFormat.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/SettingComponent.h"
#include "rewards/LuckSpinUITest.h"
#include "rewards/SpinCellTest.h"
#include "screens/GeneralRewardDialog.h"
#include "shell/GeneralRewardData.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
// The form's state follows from the stored spin count, so a test first stores a count, then
// reaches the main form and opens the spin. The helpers read back what the player would see for
// that count, and what was saved.
class RewardSpinTest : public ShellTest::ContestFormsFixture
{
protected:
    // Takes the number of spins already made, so 3 makes the next one the fourth. The tests call
    // it before ReachMainForm. The count is captured by value, as the lambda is handed on.
    void StoreSpins(int spins)
    {
        StoreSetting([spins](Engine::SettingsStore& store)
                     { store.SetInt(LuckSpinUITest::kHAS_SPIN_TIMES, spins); });
    }
    // The flag goes to the form as its open argument; with false, the no-thanks button can appear.
    LuckSpinUITest* OpenSpin(bool fromMain = true)
    {
        return Open<LuckSpinUITest>(UIFormType::LuckSpinUITest, fromMain);
    }
    static LuckSpinUITest* Spin() { return FormAs<LuckSpinUITest>(UIFormType::LuckSpinUITest); }
    static GeneralRewardDialog* Reward() { return FormAs<GeneralRewardDialog>(UIFormType::GeneralReward); }
    // Allows 270 (45 * 6), which has to cover the wheel's turn and, for a gift, the box opening as
    // well.
    bool WaitForReward()
    {
        return RunUntil([] { return Reward() != nullptr; }, 45 * 6);
    }
    // A missing key reads as -1, which no count can equal, so "never stored" does not pass for a
    // stored 0.
    int SavedSpins() const { return SavedSettings().value(std::string(LuckSpinUITest::kHAS_SPIN_TIMES), -1); }
    static float Bar(LuckSpinUITest& spin)
    {
        // The expected fill is the count modulo 4, divided by 3: 0 spins give 0, 1 gives a third,
        // 3 give a full bar and 4 give 0 again.
        return Node(spin, "panel/gameProcess/fill")->GetComponent<Engine::Image>()->GetFillAmount();
    }
    // Which of the three buttons show: free, ad, no thanks.
    static std::string Buttons(LuckSpinUITest& spin)
    {
        // One digit per button in the order of the paths, so "010" means that only the ad button
        // shows.
        std::string shown;
        for (const char* path : {"panel/FreeButton", "panel/BottomSpinButton", "panel/NoThanksButton"})
            shown += Shown(spin, path) ? "1" : "0";
        return shown;
    }
    // The tests expect 4 minus the count modulo 4: 4 after no spin, 3 after one, 1 after three and
    // 4 again after the gift.
    static std::string TimesText(int left)
    {
        return "Spins to gift: <color=#FFD700>" + std::to_string(left) + "</color>";
    }
};
}  // namespace

TEST_F(RewardSpinTest, TheFirstSpinIsFreeThenTheAdButtonTakesItsPlace)
{
    ReachMainForm();
    LuckSpinUITest* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->TotalSpinTimes(), 0);
    EXPECT_EQ(Buttons(*spin), "100");
    EXPECT_EQ(TextOf(*spin, "panel/timesText"), TimesText(4));
    EXPECT_FLOAT_EQ(Bar(*spin), 0);
    EXPECT_EQ(Events("reward_click").size(), 1u);
    // The segments show the type-3 rows in table order; the gift row by name.
    ASSERT_EQ(spin->SpinCellDatas().size(), 8u);
    EXPECT_EQ(TextOf(*spin, "panel/wheelRoot/wheel/cell0/count"), "x200");
    EXPECT_EQ(TextOf(*spin, "panel/wheelRoot/wheel/cell7/count"), "Gift");
    EXPECT_EQ(Node(*spin, "panel/wheelRoot/wheel/cell0/icon")->GetComponent<Engine::Image>()->GetSprite(),
              "reward_coin_m");

    Click(*spin, "panel/FreeButton");
    EXPECT_TRUE(spin->Spinning());
    EXPECT_EQ(SavedSpins(), 1) << "counted and stored when the spin starts";
    EXPECT_EQ(ads.network.Shows(true), 0);
    // While it spins, no tap does anything.
    Click(*spin, "btnClose");
    Click(*spin, "panel/FreeButton");
    // The unchanged pointer shows that the close tap was ignored, and the count still at 1 shows
    // that the second tap started no spin.
    EXPECT_EQ(Spin(), spin);
    EXPECT_EQ(SavedSpins(), 1);
    // The pointer swings back as the wheel passes it (to -15 degrees and home again).
    const Engine::Transform& pointer = Node(*spin, "panel/wheelRoot/cursor")->GetTransform();
    EXPECT_FLOAT_EQ(pointer.GetLocalEulerAngles().z, 0);
    EXPECT_TRUE(RunUntil(
        [&]
        {
            const float z = pointer.GetLocalEulerAngles().z;
            // Euler angles are read from 0 to 360, so -15 degrees comes out as 345. The lower
            // bound leaves one degree of room, and the upper one keeps the pointer at rest (0)
            // from passing.
            return z >= 344 && z < 359;
        },
        45));

    ASSERT_TRUE(WaitForReward());
    const SpinCellTest* landed = spin->LandedCell();
    ASSERT_NE(landed, nullptr);
    // Both are pointers to table rows, so this compares the row itself and not just equal
    // contents.
    EXPECT_EQ(landed->spinCellData, spin->Target()) << "a draw whose item is on one segment stops there";
    EXPECT_EQ(Reward()->Data()->ItemId, landed->spinCellData->ItemId);
    EXPECT_EQ(Reward()->Data()->Count, landed->spinCellData->Num);
    EXPECT_TRUE(Reward()->Data()->ShowMask);
    EXPECT_TRUE(spin->Spinning()) << "until the reward dialog closes";
    EXPECT_EQ(Buttons(*spin), "010");
    EXPECT_EQ(TextOf(*spin, "panel/timesText"), TimesText(3));
    // The bar gets 0.3 s to reach its new value before it is read; one stored spin fills a third.
    Seconds(0.3);
    EXPECT_NEAR(Bar(*spin), 1.0f / 3, 1e-4);

    const int item = landed->spinCellData->ItemId;
    // Item 1 is coins, held by the UserProxy, while other items are counted by the ItemProxy. The
    // holding is read before OnClickGet, which is the step that grants the reward.
    const int before =
        item == 1 ? ProxyManager::UserProxy()->Coin() : ProxyManager::ItemProxy()->ItemCount(item);
    Reward()->OnClickGet();
    // Taking the reward ends the spin, and only after that does the close button below work.
    EXPECT_FALSE(spin->Spinning());
    const int after =
        item == 1 ? ProxyManager::UserProxy()->Coin() : ProxyManager::ItemProxy()->ItemCount(item);
    EXPECT_EQ(after, before + landed->spinCellData->Num);

    Click(*spin, "btnClose");
    EXPECT_EQ(Spin(), nullptr);
}

TEST_F(RewardSpinTest, EveryFourthSpinIsTheGiftWhateverTheDraw)
{
    // Each count is one short of a multiple of four, so the spin made here is number 4, 8 or 12.
    for (const int spins : {3, 7, 11})
    {
        SCOPED_TRACE(spins);
        // Every pass needs a fresh world, because the count must be stored before the main form is
        // reached. TearDown ends the set-up that GoogleTest made, and the last SetUp here is
        // matched by GoogleTest's own TearDown, so the calls stay paired.
        TearDown();
        SetUp();
        StoreSpins(spins);
        ReachMainForm();
        LuckSpinUITest* spin = OpenSpin();
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(Buttons(*spin), "010") << "from the main form: no no-thanks button";
        EXPECT_EQ(TextOf(*spin, "panel/timesText"), TimesText(1));
        EXPECT_FLOAT_EQ(Bar(*spin), 1);
        // A draw would take the first row (0 is in its range); the gift is not drawn.
        world->GetRandom().ScriptInts({0});
        Click(*spin, "panel/BottomSpinButton");
        ads.Settle();
        EXPECT_EQ(world->GetRandom().ScriptedLeft(), 1u) << "nothing was drawn";
        // The unused value must not stay queued, or a later draw in this pass would take it.
        world->GetRandom().ClearScript();
        EXPECT_EQ(ads.network.LastShown(true), "walk_level_spin_R");
        ASSERT_TRUE(spin->Spinning());
        ASSERT_NE(spin->Target(), nullptr);
        EXPECT_EQ(spin->Target()->ItemId, LuckSpinUITest::GiftItemId);
        EXPECT_EQ(SavedSpins(), spins + 1);

        ASSERT_TRUE(RunUntil([&] { return Shown(*spin, "giftAnimation"); }, 45 * 6));
        EXPECT_EQ(spin->LandedCell()->spinCellData->ItemId, LuckSpinUITest::GiftItemId);
        auto* gift = Node(*spin, "giftAnimation")->GetComponent<Engine::SkeletonAnimation>();
        // An ASSERT, because the next lines dereference the track entry.
        ASSERT_NE(gift->GetCurrent(0), nullptr);
        EXPECT_EQ(gift->GetCurrent(0)->animation, "open");
        EXPECT_FALSE(gift->GetCurrent(0)->loop);
        EXPECT_EQ(Reward(), nullptr) << "the box opens first";
        Seconds(0.5);
        EXPECT_EQ(Reward(), nullptr);
        // 60 is the height of the lid in its set-up pose, as the check after the reward shows.
        // Half a second in, the lid has moved and the dialog is still not there, which proves the
        // order.
        EXPECT_NE(gift->GetBonePose("lid").position.y, 60) << "the lid is off";
        ASSERT_TRUE(WaitForReward());
        EXPECT_EQ(Reward()->Data()->ItemId, 1) << "the gift is coins";
        EXPECT_EQ(Reward()->Data()->Count, 500);
        EXPECT_FALSE(Reward()->Data()->ShowMask);

        // Read while the dialog is open: the 500 coins are added by OnClickGet and not when the
        // box opens.
        const int coins = ProxyManager::UserProxy()->Coin();
        Reward()->OnClickGet();
        EXPECT_EQ(ProxyManager::UserProxy()->Coin(), coins + 500);
        EXPECT_FALSE(spin->Spinning());
        EXPECT_FALSE(Shown(*spin, "giftAnimation"));
        EXPECT_EQ(gift->GetCurrent(0), nullptr);
        EXPECT_FLOAT_EQ(gift->GetBonePose("lid").position.y, 60) << "back in its set-up pose";
        // The count is now a multiple of four, so the next gift is four spins away and the bar
        // starts from empty.
        EXPECT_EQ(TextOf(*spin, "panel/timesText"), TimesText(4));
        Seconds(0.3);
        EXPECT_FLOAT_EQ(Bar(*spin), 0);
    }
}

TEST_F(RewardSpinTest, NotFromTheMainFormAfterTheFirstSpinNoThanksCloses)
{
    StoreSpins(1);
    ReachMainForm();
    LuckSpinUITest* spin = OpenSpin(false);
    ASSERT_NE(spin, nullptr);
    // The free button is gone because one spin is stored, and no-thanks shows because the form was
    // not opened from the main form.
    EXPECT_EQ(Buttons(*spin), "011");
    EXPECT_EQ(TextOf(*spin, "panel/timesText"), TimesText(3));
    // A failed ad changes nothing: no spin, no count.
    ads.network.failDisplay = true;
    Click(*spin, "panel/BottomSpinButton");
    ads.Settle();
    // The fake network counts the attempt even though the display failed, so the ad was really
    // asked for.
    EXPECT_EQ(ads.network.Shows(true), 1);
    EXPECT_FALSE(spin->Spinning());
    EXPECT_EQ(spin->TotalSpinTimes(), 1);
    Click(*spin, "panel/NoThanksButton");
    EXPECT_EQ(Spin(), nullptr);
}

TEST_F(RewardSpinTest, TwoRowsOfOneItemGrantTheRowOfTheSegmentTheWheelStopsOn)
{
    // Rows 301 (coins x200, segment 0) and 303 (segment 2) both pay coins; 303 pays 77.
    const std::filesystem::path resources = CopyResources();
    // Starts from the shipped text table, changes one row and writes the binary form into the
    // copied resources, all before ReachMainForm.
    std::ifstream in(std::string(MIROVA_CONTENT_DIR) + "/DataTables/RewardRnd.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<DRRewardRnd> rows;
    std::string error;
    std::string edited = text.str();
    const std::string from = "|303|3|2|20|10|reward_diamond_m";
    // Without this, a change to the shipped row would make the replace below throw on npos instead
    // of failing with a clear message.
    ASSERT_NE(edited.find(from), std::string::npos);
    // Only the item (2 to 1), the amount (10 to 77) and the image change. The id and the weight of
    // 20 stay, so the running sums of the draw are those of the shipped table.
    edited.replace(edited.find(from), from.size(), "|303|3|1|20|77|reward_coin_m");
    ASSERT_TRUE(DataTableFormat::ParseText(edited, rows, error)) << error;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the game reads it.
    std::ofstream(resources / "DataTables/RewardRnd.bytes", std::ios::binary)
        << DataTableFormat::WriteBinary(rows);

    // With one spin stored the next is the second, so it is drawn and not the fixed gift, and it
    // goes through the ad button.
    StoreSpins(1);
    ReachMainForm();
    LuckSpinUITest* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(TextOf(*spin, "panel/wheelRoot/wheel/cell2/count"), "x77");
    // The draw takes row 303 (35 + 12 <= 50 < 67); the wheel meets segment 0 first.
    world->GetRandom().ScriptInts({50});
    Click(*spin, "panel/BottomSpinButton");
    ads.Settle();
    ASSERT_EQ(spin->Target()->Id(), 303);
    ASSERT_TRUE(WaitForReward());
    const SpinCellTest* landed = spin->LandedCell();
    ASSERT_NE(landed, nullptr);
    // The cell's Id is 1 on segment 0, so it is not the zero-based number used in the node names.
    EXPECT_EQ(landed->Id(), 1);
    EXPECT_EQ(landed->spinCellData->Id(), 301) << "the first coins segment the wheel met";
    EXPECT_EQ(Reward()->Data()->Count, 200) << "that segment's row is granted, not the drawn one";
    // Taken before the grant, so the final check shows 200 coins added and not the 77 of the drawn
    // row.
    const int coins = ProxyManager::UserProxy()->Coin();
    Reward()->OnClickGet();
    EXPECT_EQ(ProxyManager::UserProxy()->Coin(), coins + 200);
}
