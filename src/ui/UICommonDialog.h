// UICommonDialog: a message with a confirm button and, when the caller gives a cancel callback,
// a cancel button. Its user data is a std::shared_ptr<CommonDialogData> (CommonDialogData::Create);
// opened without one it closes itself. The template's buttons name "OnConfirm" and "OnCancel".
// Depends on GuiForm, CommonDialogData and the engine's Text.
#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class SceneObject;
class Text;
}  // namespace Engine

namespace Mirova
{

class CommonDialogData;

class UICommonDialog final : public GuiForm
{
    MIROVA_COMPONENT(UICommonDialog)

public:
    UICommonDialog();

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    // Each answers once: the callback (when set), then the form closes and the data is cleared.
    void OnConfirm();
    void OnCancel();

    const CommonDialogData* GetDialogData() const { return m_DialogData.get(); }

private:
    void Answer(bool confirm);

    Engine::Ref<Engine::Text> m_ContextText;
    Engine::Ref<Engine::Text> m_ConfirmText;
    Engine::Ref<Engine::Text> m_CancelText;
    Engine::Ref<Engine::SceneObject> m_ConfirmGo;
    Engine::Ref<Engine::SceneObject> m_CancelGo;
    std::shared_ptr<CommonDialogData> m_DialogData;
};

}  // namespace Mirova
