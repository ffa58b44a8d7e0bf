// RadicalRewardedAdsHelper: the reward mini-game offered after a contest level while the
// radical-rewarded-ads switch is on. Levels 4, 5, 7 and 9 have their own game; otherwise one is
// drawn from the games of level rows 4k + 1 and 3k + 1, or none. Depends on the A/B switches,
// the user proxy, the form helpers and the list helpers.
#pragma once

#include <array>
#include <optional>

#include "shell/Enums.h"
#include "util/CUtilityMath.h"

namespace Mirova
{

class RadicalRewardedAdsHelper
{
public:
    static constexpr std::array<UIFormType, 2> radicalFour = {UIFormType::ScratchCardUI,
                                                              UIFormType::TreasureChestUITest};
    static constexpr std::array<UIFormType, 2> radicalThree = {UIFormType::BigTreasureUI,
                                                               UIFormType::OpenChestUI};

    // The form for the player's level L (L mod 4 = 1 offers radicalFour, (L - 1) mod 3 = 0
    // radicalThree; one candidate drawn uniformly); none when the switch is off or nothing fits.
    static std::optional<UIFormType> PickForm(
        int level, const CUtility::Math::RandomRange& range = CUtility::Math::DefaultRandomRange());

    // Opens PickForm(current level) without user data.
    static void ShowUI();
};

}  // namespace Mirova
