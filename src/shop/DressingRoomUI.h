// DressingRoomUI (form DressingRoomUI, 10021): the overlay of the dressing-room scene. It offers the
// first three locked furniture pieces (table order) as DressingUnlockButtons made from its button
// template, rebuilt on every coin change and every unlock, and its close button leaves for the
// catwalk. The room hides its buttons during the unlock show. Opened by the dressing-room
// procedure. Depends on GuiForm, the shop state and the procedures.
//
// Template fields: unlockButtonTemplate (an inactive DressingUnlockButton), btnsLayoutGroup (the
// buttons' parent). Buttons: "OnClickClose".
#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class DressingUnlockButton;

class DressingRoomUI final : public GuiForm
{
    MIROVA_COMPONENT(DressingRoomUI)

public:
    static constexpr int maxBtnCount = 3;

    DressingRoomUI();

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // Destroys the buttons shown and offers the first locked pieces again.
    void RefreshUnlockButtons();
    // Shows or hides the buttons' container.
    void ShowButtons(bool show);
    // Closes the form and goes back to the catwalk.
    void OnClickClose();

    const std::vector<Engine::Ref<DressingUnlockButton>>& UnlockButtons() const { return unlockButtons; }

    Engine::Ref<DressingUnlockButton> unlockButtonTemplate;
    Engine::Ref<Engine::SceneObject> btnsLayoutGroup;

private:
    void DestroyButtons();

    std::vector<Engine::Ref<DressingUnlockButton>> unlockButtons;
};

}  // namespace Mirova
