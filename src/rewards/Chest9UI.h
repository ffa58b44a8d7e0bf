// Chest9UI: one chest of the nine-chest forms. Closed, it breathes (a squash-and-stretch loop of
// its art); opened, it turns away, shows the prize and turns back. Chest9UITest is the same chest
// with an ad badge for the variant whose extra chests cost an ad. Depends on the UI widgets and
// the tweens.
//
// Template fields: itemImage, itemText, chestImage, flopedSprite (optional background of an
// opened chest, a sprite of the background's atlas), adImage (Chest9UITest), spinSpeed. The
// chest's own object holds the background Image and the Button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Tween.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{
class Image;
class SceneObject;
class Text;
class TweenSequence;
}  // namespace Engine

namespace Mirova
{

class Chest9UI : public Engine::Component
{
    MIROVA_COMPONENT(Chest9UI)

public:
    static constexpr float StepSeconds = 0.16f;  // each step of the idle loop, each half-turn
    static constexpr float IdlePause = 0.36f;    // after one idle loop

    // Fired by a click on a chest that is not opened.
    Engine::UIEvent<Chest9UI*> onClick;

    void VisitFields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Background back to its own sprite, prize hidden (scale 0), chest art at full scale.
    void Init();
    // Reset: stops its animations, hides the prize, closed again.
    void Flop();
    // Opens it with that prize (atlas and sprite) and text; the text shows only when not empty.
    // Ignored when already opened.
    void Flop(int atlasId, const std::string& sprite, const std::string& text);
    // The opening then the reveal, as one sequence.
    void PlayAnimation();
    // Chest9UITest: the ad badge is shown when asked and the chest is not opened.
    void ShowAdIcon(bool show);

    // Every chest below `root` in tree order, inactive ones too (none without a root).
    static std::vector<Chest9UI*> ChestsUnder(const Engine::SceneObject* root);

    bool IsFloped() const { return isFloped; }
    Engine::SceneObject* ItemImageObject() const;
    Engine::SceneObject* ItemTextObject() const;

private:
    void OnButtonClick();
    void StopAnimations();
    void BuildIdleLoop();

    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Text> itemText;
    Engine::Ref<Engine::Image> chestImage;
    Engine::Ref<Engine::SceneObject> adImage;
    std::string flopedSprite;
    float spinSpeed = 5;  // kept from the template; not used

    bool isFloped = false;
    std::string rawAtlas;
    std::string rawSprite;
    Engine::Vector2 m_ChestSize{};
    std::shared_ptr<Engine::TweenSequence> idleSeq;
    std::shared_ptr<Engine::TweenSequence> killSeq;
};

class Chest9UITest final : public Chest9UI
{
    MIROVA_COMPONENT(Chest9UITest)
};

}  // namespace Mirova
