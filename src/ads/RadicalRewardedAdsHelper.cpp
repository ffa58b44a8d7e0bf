// RadicalRewardedAdsHelper: which reward mini-game follows a contest level.
#include "ads/RadicalRewardedAdsHelper.h"

#include <vector>

#include "ads/ABTestManager.h"
#include "platform/framework/UIComponent.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{

// The switch is tested first, so while it is off no level, fixed or drawn, gives a form.
std::optional<UIFormType> RadicalRewardedAdsHelper::PickForm(int level,
                                                             const CUtility::Math::RandomRange& range)
{
    if (!ABTestManager::IsRadicalRewardedAds)
        return std::nullopt;
    // These levels must be settled before the row rules, which they also match: 5 and 9 fit 4k +
    // 1, 4 and 7 fit 3k + 1.
    switch (level)
    {
        case 4:
            return UIFormType::BigTreasureUI;
        case 5:
            return UIFormType::TreasureChestUITest;
        case 7:
            return UIFormType::OpenChestUI;
        case 9:
            return UIFormType::ScratchCardUI;
        default:
            break;
    }
    std::vector<UIFormType> candidates;
    // Both rows can apply: level 13 gathers four candidates, 17 only radicalFour, 10 only
    // radicalThree, and 6 none.
    if (level % 4 == 1)
        candidates.insert(candidates.end(), radicalFour.begin(), radicalFour.end());
    if ((level - 1) % 3 == 0)
        candidates.insert(candidates.end(), radicalThree.begin(), radicalThree.end());
    return CUtility::Math::RandomFromList(candidates, range);
}

void RadicalRewardedAdsHelper::ShowUI()
{
    const UserProxy* user = ProxyManager::UserProxy();
    // Without a user proxy the level counts as 1, which fits both rows.
    const auto form = PickForm(user ? user->Level() : 1);
    if (!form)
        return;
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::OpenUIForm(*ui, *form);
}

}  // namespace Mirova
