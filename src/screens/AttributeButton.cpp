/*
 * Runs the button that raises one attribute, paid for with coins or a rewarded ad. RefreshUI reads
 * the attribute and user state, picks the look of the button and leaves the price in costCoin.
 * OnClick uses that price to ignore the tap, pay, or show an ad. Both ways of paying end in
 * Upgrade, which raises the level and calls RefreshUI again to price the next one.
 */
#include "screens/AttributeButton.h"

#include <string>

#include <fmt/format.h>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "screens/UIMainForm.h"
#include "shell/GameEntry.h"
#include "state/AttributeProxy.h"
#include "state/ProxyManager.h"
#include "state/UserProxy.h"
#include "ui/UIExtension.h"

namespace Mirova
{
namespace
{
// A reference that resolves to nothing is skipped, so a template may leave out any of these
// objects.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* o = object.Get())
        o->SetActive(active);
}
}  // namespace

void AttributeButton::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("attributeType", attributeType);
    v.Field("costText", costText);
    v.Field("titleText", titleText);
    v.Field("levelText", levelText);
    v.Field("upgradeGuideImage", upgradeGuideImage);
    v.Field("selfButton", selfButton);
    v.Field("freeObj", freeObj);
    v.Field("coinObj", coinObj);
    v.Field("maxObj", maxObj);
}

std::string_view AttributeButton::TitleKey(AttributeType type)
{
    switch (type)
    {
        case AttributeType::Charm:
            return "149";
        case AttributeType::Score:
            return "150";
        case AttributeType::Mood:
            // Mood leaves the switch and shares the final return with any unlisted value, so there
            // is always a key to return.
            break;
    }
    return "151";
}

std::string_view AttributeButton::AdPlacement(AttributeType type)
{
    switch (type)
    {
        case AttributeType::Charm:
            return AdsTuKey::walk_level_start_charm_R;
        case AttributeType::Score:
            return AdsTuKey::walk_level_start_score_R;
        case AttributeType::Mood:
            break;
    }
    return AdsTuKey::walk_level_start_mood_R;
}

void AttributeButton::Awake()
{
    // A button set in the template wins; otherwise the one on this same object is used.
    if (!selfButton)
        selfButton.Reset(GetSceneObject().GetComponent<Engine::Button>());
    // Wired here rather than at the first frame: the panel can be tapped in the frame it shows.
    if (Engine::Button* button = selfButton.Get())
        button->onClick.AddListener(Engine::Delegate<void()>::Bind(this, &AttributeButton::OnClick));
    else
        Engine::Log::Warning("AttributeButton '" + GetSceneObject().GetName() +
                             "': no selfButton; it takes no tap.");
}

void AttributeButton::Start()
{
    if (Engine::SceneObject* guide = upgradeGuideImage.Get())
    {
        Engine::Transform& transform = guide->GetTransform();
        // The target is worked out from the resting height, so this should run once. A second run
        // would start from a height in mid-bob and add another endless tween.
        Engine::Tweens::LocalMoveY(transform, transform.GetLocalPosition().y + BobHeight, BobSeconds)
            ->SetEase(Engine::Ease::InOutSine)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void AttributeButton::RefreshUI()
{
    // All three are hidden first, and one of them is lit below: maximum, coin price or free by ad.
    SetActive(freeObj, false);
    SetActive(coinObj, false);
    SetActive(maxObj, false);
    if (Engine::Text* title = titleText.Get())
    {
        const Framework::LocalizationComponent* dictionary =
            UIExtension::FindService(GameEntry::Localization);
        title->SetText(dictionary ? dictionary->GetString(TitleKey(attributeType)) : std::string());
    }
    const AttributeProxy* attributes = ProxyManager::AttributeProxy();
    const UserProxy* user = ProxyManager::UserProxy();
    const int level = attributes ? attributes->GetLevel(attributeType) : 0;
    if (Engine::Text* text = levelText.Get())
        text->SetText(fmt::format("Lv. {0}", level));

    // Missing attribute state gives -1, the same as the maximum level, so the button is then shown
    // as full and cannot be pressed.
    const int cost = attributes ? attributes->GetUpgradePrice(attributeType) : -1;
    SetActive(upgradeGuideImage, false);
    Engine::Button* button = selfButton.Get();
    if (cost == -1)
    {
        SetActive(maxObj, true);
        if (button)
            button->SetInteractable(false);
        // The negative price is what makes OnClick return early.
        costCoin = -1;
        return;
    }
    SetActive(upgradeGuideImage, true);
    // Having exactly the price is enough: at a cost of 100, 100 coins show the price and 99 show
    // the free offer. Missing user state counts as too few coins.
    if (!user || user->Coin() < cost)
    {
        SetActive(freeObj, true);
    }
    else
    {
        SetActive(coinObj, true);
        if (Engine::Text* text = costText.Get())
            text->SetText(std::to_string(cost));
    }
    if (button)
        button->SetInteractable(true);
    // Kept for the tap: OnClick compares against this amount and Upgrade charges it.
    costCoin = cost;
}

void AttributeButton::OnClick()
{
    if (costCoin < 0)
        return;  // at the maximum: the button is inert
    const UserProxy* user = ProxyManager::UserProxy();
    // The coins are read again at the tap, since they may have changed after the last refresh. The
    // way of paying can therefore differ from the one on show.
    if (user && user->Coin() >= costCoin)
    {
        Upgrade(false);
        return;
    }
    // The level rises only in the callback. The button is looked up again there, because it may be
    // gone by the time the ad answers.
    CPAdManager::ShowRewardedAD(
        AdPlacement(attributeType), {}, {}, {},
        [self = Engine::Ref<AttributeButton>(this)](const std::string&, const AdReward&)
        {
            if (AttributeButton* button = self.Get())
                button->Upgrade(true);
        });
}

void AttributeButton::Upgrade(bool byAd)
{
    AttributeProxy* attributes = ProxyManager::AttributeProxy();
    UserProxy* user = ProxyManager::UserProxy();
    // Checked before anything is spent, so coins are not taken when the level cannot be raised.
    if (!attributes || !user)
    {
        Engine::Log::Error("AttributeButton: no attribute or user state; nothing is upgraded.");
        return;
    }
    // Must come before RefreshUI, which overwrites costCoin with the next price. If the levels
    // cost 100 and then 150, charging afterwards would take 150 for the first one.
    if (!byAd)
        user->AddCoin(-costCoin);
    attributes->Upgrade(attributeType);
    RefreshUI();
    // Score upgrades show no emoji. For the others it is skipped when the main form cannot be
    // found.
    if (attributeType != AttributeType::Score)
        if (Framework::UIComponent* ui = UIExtension::GetUIComponent())
            if (auto* mainForm = UIExtension::GetUIForm<UIMainForm>(*ui, UIFormType::UIMainForm))
                mainForm->ShowEmoji(EmojiCount, attributeType);
    if (const PlayerManager* level = PlayerManager::Instance())
        if (Player* player = level->currentPlayer())
            player->PlayEffect();
    // The level is read after the upgrade, so the event carries the new one. The last argument is
    // 1 for an ad and 0 for coins.
    TLog::property_up(static_cast<int>(attributeType), user->Level(), attributes->GetLevel(attributeType),
                      byAd ? 1 : 0);
}

}  // namespace Mirova
