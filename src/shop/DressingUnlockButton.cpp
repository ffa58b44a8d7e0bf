/*
 * Fills one unlock tile from a furniture row and turns a tap into an unlock. Refresh stores the
 * row and decides, from the coins held at that moment, which badge shows; OnClickButton follows
 * that stored decision and either pays at once or shows a rewarded ad. Both ways end in Unlock,
 * which checks the state again before it changes anything. Refresh has to come first, as a tap
 * without a row does nothing.
 */
#include "shop/DressingUnlockButton.h"

#include <string>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "data/rows/DRDressingRoomObjects.h"
#include "gameplay/DressRoomManager.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "shell/GameConstants.h"
#include "state/ProxyManager.h"
#include "state/ShopProxy.h"
#include "state/UserProxy.h"
#include "ui/SpriteAtlasManager.h"

namespace Mirova
{
void DressingUnlockButton::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("nameText", nameText);
    v.Field("coinText", coinText);
    v.Field("coinTrans", coinTrans);
    v.Field("adsTrans", adsTrans);
    v.Field("upgradeGuideImage", upgradeGuideImage);
    v.Field("iconImage", iconImage);
    v.Field("bgImage", bgImage);
    v.Field("selfButton", selfButton);
}

void DressingUnlockButton::Awake()
{
    if (!selfButton)
        selfButton.Reset(GetSceneObject().GetComponent<Engine::Button>());
    if (Engine::Button* button = selfButton.Get())
        button->onClick.AddListener(
            Engine::Delegate<void()>::Bind(this, &DressingUnlockButton::OnClickButton));
    else
        Engine::Log::Warning("DressingUnlockButton '" + GetSceneObject().GetName() +
                             "': no selfButton; it takes no tap.");
}

void DressingUnlockButton::Start()
{
    if (Engine::SceneObject* guide = upgradeGuideImage.Get())
    {
        // The target is worked out once from the resting height: from y = 10 the guide swings to
        // 16 and back, 0.4 s each way.
        Engine::Transform& transform = guide->GetTransform();
        Engine::Tweens::LocalMoveY(transform, transform.GetLocalPosition().y + BobHeight, BobSeconds)
            ->SetEase(Engine::Ease::InOutSine)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void DressingUnlockButton::Refresh(const DRDressingRoomObjects& row)
{
    // Only the address is kept, so the row must outlive this button's use of it; taps and the ad
    // reward read it later.
    dressingData = &row;
    if (Engine::Text* text = nameText.Get())
        text->SetText(row.ItemName);
    if (Engine::Text* text = coinText.Get())
        text->SetText(std::to_string(row.UnlockCoin));
    if (Engine::Image* icon = iconImage.Get())
        SpriteAtlasManager::Instance().SetSprite(*icon, AtlasID::Dressing, row.UnlockImage);
    const UserProxy* user = ProxyManager::UserProxy();
    // Exactly the price is enough: at a price of 100, 100 coins show the price badge and 99 the ad
    // badge. Without a user proxy the ad badge shows.
    enoughCoin = user && user->Coin() >= row.UnlockCoin;
    if (Engine::SceneObject* badge = coinTrans.Get())
        badge->SetActive(enoughCoin);
    if (Engine::SceneObject* badge = adsTrans.Get())
        badge->SetActive(!enoughCoin);
}

void DressingUnlockButton::OnClickButton()
{
    if (!dressingData)
        return;
    if (enoughCoin)
    {
        Unlock(false);
        return;
    }
    // The reward can arrive long after the tap, so the callback holds a Ref and asks it again
    // instead of trusting `this`.
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_dressing_unlock_R, {}, {}, {},
        [self = Engine::Ref<DressingUnlockButton>(this)](const std::string&, const AdReward&)
        {
            if (DressingUnlockButton* button = self.Get())
                button->Unlock(true);
        });
}

void DressingUnlockButton::Unlock(bool byAd)
{
    UserProxy* user = ProxyManager::UserProxy();
    ShopProxy* shop = ProxyManager::ShopProxy();
    // Tested before coins are taken, so that missing state costs the player nothing.
    if (!user || !shop || !dressingData)
    {
        Engine::Log::Error("DressingUnlockButton: no user or shop state; nothing is unlocked.");
        return;
    }
    // The row lives in the furniture table, not in this button, which the form's refresh destroys.
    const DRDressingRoomObjects& row = *dressingData;
    if (!byAd)
    {
        if (user->Coin() < row.UnlockCoin)
            return;  // the coins went elsewhere since the badge was chosen
        user->AddCoin(-row.UnlockCoin);
    }
    if (DressRoomManager* room = DressRoomManager::Instance())
    {
        room->UnlockDressingRoomObject(row, true);
        room->InitClothes();
    }
    shop->UnlockDressingObject(row.Id());
    // Copied after payment but before the callback, so the log reports the balance this unlock
    // left, whatever the handler changes.
    const int level = user->Level();
    const int coins = user->Coin();
    if (OnUnlockSuccess)
        OnUnlockSuccess(row);
    TLog::dressing_game(level, row.Id(), byAd ? 1 : 0, coins);
}

}  // namespace Mirova
