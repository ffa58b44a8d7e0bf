// GamePropItem: one cell of the attack list, an attack prop with its icon (sprite PropIcon of the
// Rank atlas) and name. A tap on an owned prop chooses it; a prop not yet owned is unlocked by a
// rewarded ad, which gives the player the prop's item and chooses it at once. Depends on the prop
// and item tables, the item and user proxies, the ad manager and the analytics events.
//
// Template fields: imageIcon, selectedImage, selectedImage1 (the two selection looks), textOwn
// (the prop's name), buttonAd (the ad badge). The Button on the cell's object taps it.
#pragma once

#include <functional>
#include <string_view>

#include "ads/AdCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class DRGameProp;
class DRItem;

class GamePropItem final : public Engine::Component
{
    MIROVA_COMPONENT(GamePropItem)

public:
    // The rewarded-ad request of a cell; empty (the default) asks the ad manager. A test double
    // goes here to answer the callbacks when it likes.
    using RewardedAdRequest = std::function<void(std::string_view placement, const AdTextCallBack& shown,
                                                 const AdTextCallBack& click, const AdTextCallBack& close,
                                                 const AdRewardCallBack& reward, const AdFailCallBack& fail)>;
    inline static RewardedAdRequest ShowRewardedAd;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Keeps the prop and its item row (an error line when the row is missing) and shows it.
    void SetInfo(const DRGameProp& prop);
    // Icon, name, the ad badge when the prop is not owned; not selected.
    void RefreshUI();
    // Shows or hides both selection looks.
    void Selected(bool selected);
    void OnClick();

    const DRGameProp* Prop() const { return drProp; }
    bool IsSelected() const { return selected; }

    Engine::Ref<Engine::Image> imageIcon;
    Engine::Ref<Engine::SceneObject> selectedImage;
    Engine::Ref<Engine::SceneObject> selectedImage1;
    Engine::Ref<Engine::Text> textOwn;
    Engine::Ref<Engine::SceneObject> buttonAd;

    std::function<void(int)> selectCb;
    std::function<void()> adDisplay;
    std::function<void()> adDismiss;

protected:
    void Awake() override;

private:
    void OnUnlocked();
    bool IsOwned() const;

    const DRGameProp* drProp = nullptr;
    const DRItem* drItem = nullptr;
    bool selected = false;
};

}  // namespace Mirova
