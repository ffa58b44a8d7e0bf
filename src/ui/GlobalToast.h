// GlobalToast: the toast form (GlobalToast, 10004). Opened with its message as user data (a
// std::string); shows it in `textLab` and closes itself ShowSeconds of game time after it opened,
// on a timer the form owns (cancelled when it closes, so a pooled toast opened again waits its
// full time). Whether a second toast opens beside a shown one is its DRUIForm row's
// AllowMultiInstance. Opened without a text it closes at once. Depends on GuiForm.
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

class GlobalToast final : public GuiForm
{
    MIROVA_COMPONENT(GlobalToast)

public:
    static constexpr float ShowSeconds = 2;

    void VisitFields(Engine::FieldVisitor& v) override;

    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    Engine::Text* GetTextLab() const { return textLab.Get(); }

private:
    Engine::Ref<Engine::Text> textLab;
    FormCloseTimer m_CloseTimer;
};

}  // namespace Mirova
