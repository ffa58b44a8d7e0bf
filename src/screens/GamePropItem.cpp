/*
 * Shows one attack prop and turns a tap into a choice. An owned prop is chosen straight away;
 * otherwise a rewarded ad is requested, and its reward callback stores the item before making the
 * same choice. The owner of the cell hears of this through selectCb, adDisplay and adDismiss,
 * which may be left empty. SetInfo has to come first, since refreshing and tapping do nothing
 * without a prop.
 */
#include "screens/GamePropItem.h"

#include <string>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRGameProp.h"
#include "data/rows/DRItem.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/GameConstants.h"
#include "shell/GameEntry.h"
#include "state/ItemProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void GamePropItem::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("imageIcon", imageIcon);
    v.Field("selectedImage", selectedImage);
    v.Field("selectedImage1", selectedImage1);
    v.Field("textOwn", textOwn);
    v.Field("buttonAd", buttonAd);
}

void GamePropItem::Awake()
{
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &GamePropItem::OnClick));
    else
        Engine::Log::Warning("GamePropItem '" + GetSceneObject().GetName() +
                             "': no Button on its object; taps do not reach it.");
}

void GamePropItem::SetInfo(const DRGameProp& prop)
{
    // Only the address is kept, so the row must outlive the cell's use of it.
    drProp = &prop;
    const auto* tables = UIExtension::FindService(GameEntry::DataTable);
    const auto* items = tables ? tables->GetDataTable<DRItem>() : nullptr;
    // A prop and its item share one id. A missing item row is logged, but the cell is still shown.
    drItem = items ? items->GetDataRow(prop.Id()) : nullptr;
    if (!drItem)
        Engine::Log::Error("drItem is null  id = " + std::to_string(prop.Id()));
    RefreshUI();
}

bool GamePropItem::IsOwned() const
{
    // Without a prop or an item proxy this answers false, so the cell then counts as not owned.
    const ItemProxy* items = ProxyManager::ItemProxy();
    return drProp && items && items->HasItem(drProp->Id());
}

void GamePropItem::RefreshUI()
{
    if (!drProp)
        return;
    if (Engine::Image* icon = imageIcon.Get())
        icon->SetSprite(std::to_string(AtlasID::Rank), drProp->PropIcon);
    if (Engine::Text* name = textOwn.Get())
    {
        const Framework::LocalizationComponent* dictionary =
            UIExtension::FindService(GameEntry::Localization);
        // Without a localization service the row's plain Name is shown.
        name->SetText(dictionary ? dictionary->GetString(drProp->LocalizationKey) : drProp->Name);
    }
    if (Engine::SceneObject* badge = buttonAd.Get())
        badge->SetActive(!IsOwned());
    // Every refresh drops the selection, so a caller that wants the cell marked must call
    // Selected(true) afterwards.
    Selected(false);
}

void GamePropItem::Selected(bool select)
{
    selected = select;
    for (const Engine::Ref<Engine::SceneObject>& look : {selectedImage, selectedImage1})
        if (Engine::SceneObject* object = look.Get())
            object->SetActive(select);
}

void GamePropItem::OnClick()
{
    if (!drProp)
        return;
    const int id = drProp->Id();
    if (IsOwned())
    {
        // The callback goes before Selected(true): the list answers it by unmarking all its cells,
        // which would otherwise clear this mark too.
        if (selectCb)
            selectCb(id);
        Selected(true);
        if (UserProxy* user = ProxyManager::UserProxy())
            user->SetSelectingAni(id);
        return;
    }
    // The ad answers later, so each callback goes through this Ref and does nothing when it is
    // null.
    const Engine::Ref<GamePropItem> self(this);
    auto shown = [self](const std::string&)
    {
        if (GamePropItem* cell = self.Get(); cell && cell->adDisplay)
            cell->adDisplay();
    };
    auto close = [self](const std::string&)
    {
        if (GamePropItem* cell = self.Get(); cell && cell->adDismiss)
            cell->adDismiss();
    };
    auto reward = [self](const std::string&, const AdReward&)
    {
        if (GamePropItem* cell = self.Get())
            cell->OnUnlocked();
    };
    // Click and fail are passed empty; a failed ad therefore reaches none of the cell's own
    // callbacks.
    if (ShowRewardedAd)
        ShowRewardedAd(AdsTuKey::walk_level_unlock_pk_R, shown, {}, close, reward, {});
    else
        CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_unlock_pk_R, shown, {}, close, reward);
}

void GamePropItem::OnUnlocked()
{
    if (!drProp)
        return;
    const int id = drProp->Id();
    UserProxy* user = ProxyManager::UserProxy();
    if (user)
        user->SetSelectingAni(id);
    // Level 1 is reported when there is no user proxy.
    TLog::action_unlock(drProp->Name, user ? user->Level() : 1);
    if (ItemProxy* items = ProxyManager::ItemProxy())
        items->AddItem(drItem ? drItem->Id() : id, 1, true);
    else
        Engine::Log::Error("GamePropItem: no item state; the unlocked prop is not stored.");
    if (selectCb)
        selectCb(id);
    if (Engine::SceneObject* badge = buttonAd.Get())
        badge->SetActive(false);
    // Reads ownership again, so the badge comes back if the item could not be stored. It also
    // clears the selection, hence the Selected(true) after it.
    RefreshUI();
    Selected(true);
}

}  // namespace Mirova
