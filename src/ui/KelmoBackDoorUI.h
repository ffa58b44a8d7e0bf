// KelmoBackDoorUI: the developer back-door panel (form KelmoBackDoor, 10997) that repeated taps
// on a referee sign open. It shows its template (the build's version) and closes itself
// ShowSeconds after it opened, on a timer the form owns. Depends on GuiForm.
#pragma once

#include "platform/engine/Object.h"
#include "ui/FormCloseTimer.h"
#include "ui/GuiForm.h"

namespace Engine
{
class Text;
}

namespace Mirova
{

class KelmoBackDoorUI final : public GuiForm
{
    MIROVA_COMPONENT(KelmoBackDoorUI)

public:
    static constexpr float ShowSeconds = 1;

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

private:
    Engine::Ref<Engine::Text> versionText;
    FormCloseTimer m_CloseTimer;
};

}  // namespace Mirova
