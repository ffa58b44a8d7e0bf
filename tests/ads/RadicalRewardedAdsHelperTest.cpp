// The reward mini-game after a contest level: the four levels with their own game, the draw from
// the 4k + 1 and 3k + 1 rows, none between them, and none without the switch.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "ads/ABTestManager.h"
#include "ads/RadicalRewardedAdsHelper.h"

using namespace Mirova;

namespace
{
// Sets the static switch for one scope and puts the earlier value back in the destructor, which
// also runs when a failed assertion leaves the test early. Without that the flag would leak into
// later tests of the same process.
struct SwitchOn
{
    // The old value is taken in the initialiser list, before the body overwrites the flag.
    SwitchOn(bool on) : saved(ABTestManager::IsRadicalRewardedAds)
    {
        ABTestManager::IsRadicalRewardedAds = on;
    }
    ~SwitchOn() { ABTestManager::IsRadicalRewardedAds = saved; }
    bool saved;
};
}  // namespace

TEST(RadicalRewardedAdsHelperTest, EachLevelOffersItsGameOrOneDrawnFromItsRows)
{
    const SwitchOn on(true);
    using F = UIFormType;
    struct Case
    {
        int level;
        std::vector<F> candidates;  // in the order the draw indexes them; one fixed game: one entry
        bool drawn;
    };
    const std::vector<Case> cases = {
        {4, {F::BigTreasureUI}, false},
        {5, {F::TreasureChestUITest}, false},
        {7, {F::OpenChestUI}, false},
        {9, {F::ScratchCardUI}, false},
        {13, {F::ScratchCardUI, F::TreasureChestUITest, F::BigTreasureUI, F::OpenChestUI}, true},
        {17, {F::ScratchCardUI, F::TreasureChestUITest}, true},
        {10, {F::BigTreasureUI, F::OpenChestUI}, true},
        {2, {}, false},
        {3, {}, false},
        {6, {}, false},
        {8, {}, false},
    };
    for (const Case& c : cases)
    {
        // An empty list still gets one pass, so the levels without an offer reach their check.
        // Level 13 gets four passes, with picks 0 to 3.
        for (int pick = 0; pick < static_cast<int>(std::max<std::size_t>(c.candidates.size(), 1)); ++pick)
        {
            // The pair keeps -1 unless the draw is called, which is how a fixed game proves that
            // it asked for no number.
            std::pair<int, int> asked{-1, -1};
            const auto form = RadicalRewardedAdsHelper::PickForm(c.level,
                                                                 [&](int a, int b)
                                                                 {
                                                                     asked = {a, b};
                                                                     return pick;
                                                                 });
            if (c.candidates.empty())
            {
                EXPECT_EQ(form, std::nullopt) << "level " << c.level;
                continue;
            }
            const F expected = c.drawn ? c.candidates[pick] : c.candidates.front();
            EXPECT_EQ(form, std::optional<F>(expected)) << "level " << c.level << " draw " << pick;
            // The upper bound is exclusive: 13 is both 4 * 3 + 1 and 3 * 4 + 1, so the two rows
            // join and the draw is asked for (0, 4). 17 fits just the first row and 10 just the
            // second, which gives (0, 2).
            if (c.drawn)
                EXPECT_EQ(asked, std::make_pair(0, static_cast<int>(c.candidates.size())))
                    << "level " << c.level;
            else
                EXPECT_EQ(asked.first, -1) << "level " << c.level << " needs no draw";
            if (!c.drawn)
                break;
        }
    }
}

TEST(RadicalRewardedAdsHelperTest, NothingIsOfferedWithTheSwitchOff)
{
    const SwitchOn off(false);
    // These levels do offer a game with the switch on, so the empty answer here comes from the
    // switch alone.
    for (int level : {4, 5, 7, 9, 13})
        EXPECT_EQ(RadicalRewardedAdsHelper::PickForm(level, [](int, int) { return 0; }), std::nullopt)
            << level;
}
