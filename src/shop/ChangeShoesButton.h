// ChangeShoesButton: one choice button of the main form at a runway station. It shows the piece's
// icon (its ImageName in the Clothes atlas); a tap plays the choice sound, marks the button
// selected (its outline shows), closes the first-time guide and dresses the player's model. A
// bobbing arrow can point at it (the guide). Depends on the UI widgets, the tweens, the sound
// helper, the level controller and the main form.
//
// Template fields: shoeImage, bgImage (Images), guideArrow, outlineImage (objects). The Button on
// the same object calls OnClick.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "shell/Enums.h"

namespace Engine
{
class Image;
class SceneObject;
}  // namespace Engine

namespace Mirova
{

class DRBodyParts;

class ChangeShoesButton final : public Engine::Component
{
    MIROVA_COMPONENT(ChangeShoesButton)

public:
    static constexpr int ClickSound = 3007;
    static constexpr float GuidePopDuration = 0.3f;
    static constexpr float GuideBobHeight = 6.0f;
    static constexpr float GuideBobDuration = 0.5f;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Offers `bodyParts`: its icon, no guide arrow, no outline, not selected.
    void SetUpUI(const DRBodyParts& bodyParts);
    // The tap: sound 3007; on a button not yet selected, the main form's click action, selected,
    // guide arrow and guide closed, the piece put on (PlayerChangeClothes), outline shown.
    void OnClick();
    // Outline hidden, not selected.
    void ResetState();
    // Shows the arrow (pops in, then bobs for ever) unless `show` is false or the button is
    // selected, which stops and hides it.
    void ShowGuide(bool show);
    // The camera's vertical offset for a close-up of that kind of piece.
    static float getBodyPartOffset(ClothesType clothes);

    bool IsSelected() const { return selected; }
    const DRBodyParts* Body() const { return body; }
    bool IsGuideShown() const;

    Engine::Ref<Engine::Image> shoeImage;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::SceneObject> guideArrow;
    Engine::Ref<Engine::SceneObject> outlineImage;
    // Set by the main form; run by a tap on a button not yet selected, before it is marked.
    std::function<void()> clickAction;

protected:
    void Awake() override;

private:
    void SetOutline(bool shown);

    bool selected = false;
    const DRBodyParts* body = nullptr;
    float m_ArrowRestY = 0;
    bool m_ArrowRestKnown = false;
};

}  // namespace Mirova
