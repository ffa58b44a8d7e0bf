/*
 * Shows or hides the panel by switch and level, and turns each button click into opening one
 * mini-game form through a shared helper, which does nothing when there is no UI component.
 */
#include "ads/RadicalRewardedAdsUI.h"

#include "ads/ABTestManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/UIComponent.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
void OpenFromMainForm(UIFormType form)
{
    if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
        UIExtension::OpenUIForm(*ui, form, true);
}
}  // namespace

void RadicalRewardedAdsUI::Show()
{
    // A missing user proxy counts as level 1, which is below SHOW_LEVEL, so the panel stays
    // hidden.
    const UserProxy* user = ProxyManager::UserProxy();
    const int level = user ? user->Level() : 1;
    GetSceneObject().SetActive(ABTestManager::IsRadicalRewardedAds && level >= SHOW_LEVEL);
}

void RadicalRewardedAdsUI::OnClickLuckySpin()
{
    OpenFromMainForm(UIFormType::LuckSpinUITest);
}

void RadicalRewardedAdsUI::OnClickScratchCard()
{
    OpenFromMainForm(UIFormType::ScratchCardUI);
}

void RadicalRewardedAdsUI::OnClickOpenChest()
{
    OpenFromMainForm(UIFormType::OpenChestUI);
}

}  // namespace Mirova
