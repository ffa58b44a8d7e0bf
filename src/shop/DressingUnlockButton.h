// DressingUnlockButton: one locked furniture piece offered on the dressing-room form: its name,
// picture and price. With the coins it shows the price badge and buys at once; without them the ad
// badge, and a rewarded ad unlocks it (a failed ad changes nothing). An unlock plays the room's
// show, refills the shelves, marks the piece bought and tells the form. Depends on the user and
// shop state, the dressing-room manager, the ad manager and the analytics events.
//
// Template fields: nameText, coinText, coinTrans (price badge), adsTrans (ad badge),
// upgradeGuideImage (bobs for ever), iconImage, bgImage, selfButton (default: its own Button).
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class DRDressingRoomObjects;

class DressingUnlockButton final : public Engine::Component
{
    MIROVA_COMPONENT(DressingUnlockButton)

public:
    static constexpr float BobHeight = 6.0f;
    static constexpr float BobSeconds = 0.4f;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Shows the row and picks the badge by the player's coins now.
    void Refresh(const DRDressingRoomObjects& row);
    void OnClickButton();

    const DRDressingRoomObjects* DressingData() const { return dressingData; }
    bool EnoughCoin() const { return enoughCoin; }

    std::function<void(const DRDressingRoomObjects&)> OnUnlockSuccess;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> coinText;
    Engine::Ref<Engine::SceneObject> coinTrans;
    Engine::Ref<Engine::SceneObject> adsTrans;
    Engine::Ref<Engine::SceneObject> upgradeGuideImage;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Button> selfButton;

protected:
    void Awake() override;
    void Start() override;

private:
    // The unlock itself; `byAd` says who paid (coins are taken only without it).
    void Unlock(bool byAd);

    const DRDressingRoomObjects* dressingData = nullptr;
    bool enoughCoin = false;
};

}  // namespace Mirova
