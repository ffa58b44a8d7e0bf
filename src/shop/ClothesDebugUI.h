// ClothesDebugUI (form ClothesDebugUI, 10999): a developer preview that dresses a player model
// piece by piece. It lists one button per distinct piece object of the body-parts table; a tap
// puts that piece on the model (a body or skin row changes the body or skin of its item). The
// model walks in place and turns by a drag over the form's ignore area, where touches pass to
// the touch input. Reached from the console (`open ClothesDebugUI`). Depends on GuiForm, the
// touch input, the character model, the body-parts table, the user proxy and the ad manager.
//
// Template fields: d3Root (parent of the model), clothesBtnPref (an inactive
// ClothesDebugButton), ignoreUIGo (the drag area), m_grid (button container). Buttons:
// "OnClickClearButton"; the close button is bound to the built-in "Close".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameplay/InputListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class CharacterBase;
class DRBodyParts;

// One piece of the preview: its icon and name; a tap hands the row to clickCB.
class ClothesDebugButton final : public Engine::Component
{
    MIROVA_COMPONENT(ClothesDebugButton)

public:
    void VisitFields(Engine::FieldVisitor& v) override;
    void SetUp(const DRBodyParts& row, std::function<void(const DRBodyParts&)> onClick);
    void OnClick();
    const DRBodyParts* BodyParts() const { return bodyParts; }

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> imageName;

protected:
    void Awake() override;

private:
    std::function<void(const DRBodyParts&)> clickCB;
    const DRBodyParts* bodyParts = nullptr;
};

class ClothesDebugUI final : public GuiForm, public InputListener
{
    MIROVA_COMPONENT(ClothesDebugUI)

public:
    static constexpr int ModelAssetId = 20001;
    static constexpr float WalkDelay = 0.5f;
    static constexpr float RotateSeconds = 0.1f;

    ClothesDebugUI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // Destroys the model and loads it again as on open (the player's body and skin).
    void OnClickClearButton();
    // What a piece's button does: body (8) and skin (7) rows change those of their item, any
    // other row is put on as it is.
    void Dress(const DRBodyParts& row);

    void OnMouseDown() override {}
    void OnMouseUp() override {}
    void OnMouseClick() override {}
    // Turns the model to its y angle - dx * RotateSpeed over RotateSeconds, unless a turn runs
    // or dx is 0.
    void OnMouseMove(Engine::Vector2 delta) override;

    CharacterBase* Model() const { return Player.Get(); }
    const std::vector<Engine::Ref<ClothesDebugButton>>& Buttons() const { return m_Buttons; }
    bool IsRotating() const { return isRotating; }

    float RotateSpeed = 1;

protected:
    void OnDestroy() override;

private:
    void LoadModel();
    void DestroyModel();
    void StopListening();

    Engine::Ref<Engine::SceneObject> d3Root;
    Engine::Ref<ClothesDebugButton> clothesBtnPref;
    Engine::Ref<Engine::SceneObject> ignoreUIGo;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<CharacterBase> Player;
    std::vector<Engine::Ref<ClothesDebugButton>> m_Buttons;
    bool isRotating = false;
    bool m_Listening = false;
};

}  // namespace Mirova
