// AttributeButton: one attribute of the start screen's attribute panel (Charm, Score or Mood): its
// title, level and the price of the next level, paid with coins when the player has them, else by
// a rewarded ad; at the highest level it shows its maximum look and takes no tap. An upgrade
// raises the attribute, sends emojis from the model (not for Score) and plays its clothes-change
// effect. Depends on the attribute and user proxies, the ad manager, the main form, the level
// controller and the analytics events.
//
// Template fields: attributeType (1 Charm, 2 Score, 3 Mood), costText, titleText, levelText,
// upgradeGuideImage (bobs while an upgrade is offered), selfButton (default: its own Button), freeObj (the ad
// look), coinObj (the coin look), maxObj (the maximum look).
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/Enums.h"

namespace Engine
{
class Button;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class AttributeButton final : public Engine::Component
{
    MIROVA_COMPONENT(AttributeButton)

public:
    static constexpr int EmojiCount = 10;
    static constexpr float BobHeight = 6.0f;
    static constexpr float BobSeconds = 0.4f;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Title, level, and the coin, ad or maximum look for the price of the next level.
    void RefreshUI();
    // Coins when the player has the price, else a rewarded ad; nothing at the maximum.
    void OnClick();

    // Dictionary key of the attribute's title: "149" Charm, "150" Score, "151" Mood.
    static std::string_view TitleKey(AttributeType type);
    // The rewarded-ad placement of the attribute (Mood for any other type).
    static std::string_view AdPlacement(AttributeType type);

    int CostCoin() const { return costCoin; }

    AttributeType attributeType = AttributeType::Charm;
    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::SceneObject> upgradeGuideImage;
    Engine::Ref<Engine::Button> selfButton;
    Engine::Ref<Engine::SceneObject> freeObj;
    Engine::Ref<Engine::SceneObject> coinObj;
    Engine::Ref<Engine::SceneObject> maxObj;

protected:
    // Wires the tap (selfButton defaults to the Button on the same object).
    void Awake() override;
    // Starts the bob of upgradeGuideImage.
    void Start() override;

private:
    // The level up; `byAd` says who paid (coins are taken only without it).
    void Upgrade(bool byAd);

    int costCoin = -1;
};

}  // namespace Mirova
