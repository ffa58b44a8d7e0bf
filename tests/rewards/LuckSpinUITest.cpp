// The theme spin over the shipped start scene and its template: the eight segments (four themes,
// normal and double), the wheel always landing on the current theme at the drawn rate, the ad
// button only after a normal result, the ad that doubles and closes, and the result handed to
// the opener when the form closes.
#include <gtest/gtest.h>

#include <optional>

#include "../screens/ContestFormsFixture.h"
#include "data/rows/DRTheme.h"
#include "gameplay/ThemeRotation.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/LuckSpinUI.h"
#include "rewards/LuckyData.h"
#include "rewards/SpinCell.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"

using namespace Mirova;

namespace
{
// Each test opens the form with a callback that records its argument in closedWith, so the tests
// can check both whether the form reported back and what it reported.
class ThemeSpinTest : public ShellTest::ContestFormsFixture
{
protected:
    // The old result is dropped first, so a value in closedWith can only come from this opening
    // and not from an earlier round of a loop. The callback captures this and writes to the
    // fixture when it runs.
    LuckSpinUI* OpenSpin()
    {
        closedWith.reset();
        return Open<LuckSpinUI>(UIFormType::LuckySpinUI,
                                LuckyData::Create([this](bool isDouble) { closedWith = isDouble; }));
    }
    // Looks the form up afresh, and gives null once it is closed. Closing is checked through this
    // and not through a pointer kept from OpenSpin.
    static LuckSpinUI* Spin() { return FormAs<LuckSpinUI>(UIFormType::LuckySpinUI); }
    // The wait is bounded at 225 (45 * 5), so a wheel that never lands gives false and fails the
    // caller's ASSERT instead of hanging the run.
    bool WaitForLanding(LuckSpinUI& spin)
    {
        return RunUntil([&] { return spin.Landed(); }, 45 * 5);
    }
    static const DRTheme* CurrentTheme()
    {
        return ThemeRotation::GetTheme(ProxyManager::UserProxy()->Level());
    }
    static std::string Param(const Params& params, const std::string& name)
    {
        for (const auto& [key, value] : params)
            if (key == name)
                return value;
        return "<none>";
    }

    // Empty until the opener's callback runs; after that true for a double result and false for a
    // normal one.
    std::optional<bool> closedWith;
};
}  // namespace

TEST_F(ThemeSpinTest, ItAlwaysLandsOnTheCurrentThemeAndOffersTheAdOnlyAfterANormalResult)
{
    ReachMainForm();
    const DRTheme* current = CurrentTheme();
    ASSERT_NE(current, nullptr);
    int doubles = 0, normals = 0;
    // The draw is not scripted, so the loop opens the form until both results have come up at
    // least twice. With two normals and one double it goes on; the cap of 60 ends an unlucky run,
    // which the last two expectations then report.
    for (int open = 0; open < 60 && (doubles < 2 || normals < 2); ++open)
    {
        SCOPED_TRACE(open);
        // The events are counted exactly below, so those of the previous round must go before the
        // form opens.
        TLog::ClearRecentEvents();
        LuckSpinUI* spin = OpenSpin();
        ASSERT_NE(spin, nullptr);
        // Four themes, each once normal and once double, the current one among them.
        ASSERT_EQ(spin->SpinCellDatas().size(), 8u);
        int currentEntries = 0;
        for (const ThemeData& entry : spin->SpinCellDatas())
            currentEntries += entry.theme == current;
        EXPECT_EQ(currentEntries, 2);
        EXPECT_FALSE(Shown(*spin, "panel/BottomSpinButton")) << "hidden while it spins";
        EXPECT_FALSE(Shown(*spin, "panel/startBtn"));
        ASSERT_TRUE(WaitForLanding(*spin));

        const bool isDouble = spin->LuckyToDoubleHeart();
        (isDouble ? doubles : normals) += 1;
        const SpinCell* landed = spin->LandedCell();
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->spinCellData.theme, current);
        // The theme alone does not tell the two entries apart; the rate shows that the wheel
        // stopped on the one that matches the reported result.
        EXPECT_EQ(landed->spinCellData.rate, isDouble ? 2 : 1);
        EXPECT_EQ(Shown(*spin, "panel/BottomSpinButton"), !isDouble);
        EXPECT_TRUE(Shown(*spin, "panel/startBtn"));
        const std::vector<Params> spins = Events("theme_spin");
        ASSERT_EQ(spins.size(), 1u);
        EXPECT_EQ(Param(spins[0], "theme"), current->Theme);
        EXPECT_EQ(Param(spins[0], "is_double"), isDouble ? "1" : "0");
        // A double drawn by the wheel reports "1" here; one earned through the ad reports "2", as
        // the next test checks.
        EXPECT_EQ(Param(spins[0], "unlock_double"), isDouble ? "1" : "0");
        EXPECT_EQ(Events("reward_click").size(), 1u);

        Click(*spin, "panel/startBtn");
        EXPECT_EQ(Spin(), nullptr);
        ASSERT_TRUE(closedWith.has_value()) << "the opener hears the result";
        EXPECT_EQ(*closedWith, isDouble);
    }
    EXPECT_GE(doubles, 2);
    EXPECT_GE(normals, 2);
}

TEST_F(ThemeSpinTest, TheAdAfterANormalResultDoublesAndCloses)
{
    ReachMainForm();
    LuckSpinUI* spin = nullptr;
    // Looks for a normal result, since only that offers the ad. Double results are closed, and
    // spin goes back to null so that running out of rounds differs from leaving by the break.
    for (int open = 0; open < 30; ++open)
    {
        spin = OpenSpin();
        ASSERT_NE(spin, nullptr);
        ASSERT_TRUE(WaitForLanding(*spin));
        if (!spin->LuckyToDoubleHeart())
            break;
        Click(*spin, "panel/startBtn");
        spin = nullptr;
    }
    ASSERT_NE(spin, nullptr) << "no normal result in 30 spins";

    // A failed ad keeps the result and the form.
    ads.network.failDisplay = true;
    // Drops the theme_spin of the opening itself, so the list is empty after the failed ad and
    // holds exactly one event after the successful one.
    TLog::ClearRecentEvents();
    Click(*spin, "panel/BottomSpinButton");
    ads.Settle();
    EXPECT_EQ(ads.network.LastShown(true), "walk_level_start_spin_double_R");
    // The same pointer means the form stayed open and was not closed and opened again.
    EXPECT_EQ(Spin(), spin);
    EXPECT_FALSE(spin->LuckyToDoubleHeart());
    EXPECT_TRUE(Events("theme_spin").empty());

    ads.network.failDisplay = false;
    // The same button is used again, so a failed ad must also leave it working.
    Click(*spin, "panel/BottomSpinButton");
    ads.Settle();
    EXPECT_EQ(Spin(), nullptr) << "closed at once, no second spin";
    ASSERT_TRUE(closedWith.has_value());
    EXPECT_TRUE(*closedWith);
    const std::vector<Params> spins = Events("theme_spin");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(Param(spins[0], "is_double"), "1");
    EXPECT_EQ(Param(spins[0], "unlock_double"), "2");
}

TEST_F(ThemeSpinTest, ASegmentShowsItsThemeNameAndTheDoubleFlagAtRateTwo)
{
    ReachMainForm();
    LuckSpinUI* spin = OpenSpin();
    ASSERT_NE(spin, nullptr);
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        // Entry i of the data belongs to the node named cell i, and this pairing is what the loop
        // checks.
        const ThemeData& entry = spin->SpinCellDatas()[static_cast<std::size_t>(i)];
        const std::string cell = "panel/wheelRoot/wheel/cell" + std::to_string(i);
        EXPECT_EQ(TextOf(*spin, cell + "/name"), entry.ThemeName());
        EXPECT_FALSE(entry.ThemeName().empty());
        EXPECT_EQ(Shown(*spin, cell + "/double"), entry.rate == 2);
        const float x =
            Node(*spin, cell + "/name")->GetComponent<Engine::RectTransform>()->GetAnchoredPosition().x;
        // The name moves aside by DoubleNameX only where the double flag is shown; otherwise it
        // stays at 0.
        EXPECT_FLOAT_EQ(x, entry.rate == 2 ? SpinCell::DoubleNameX : 0.0f);
    }
}
