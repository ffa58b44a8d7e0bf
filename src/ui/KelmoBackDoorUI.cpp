// KelmoBackDoorUI: the version line and the one-second close.
#include "ui/KelmoBackDoorUI.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/Text.h"
#include "ui/SettingDialog.h"

namespace Mirova
{

void KelmoBackDoorUI::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("versionText", versionText);
}

void KelmoBackDoorUI::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    if (Engine::Text* text = versionText.Get())
        text->SetText(SettingDialog::VersionLine(MIROVA_VERSION));
    // Started after the base OnOpen, which stops every routine of the form and could take the
    // timer with it.
    m_CloseTimer.Start(*this, ShowSeconds);
}

void KelmoBackDoorUI::OnClose(bool isShutdown, const UserData& userData)
{
    // Cancelled first, so a timer from this showing cannot close the form during its next one.
    m_CloseTimer.Cancel(*this);
    GuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mirova
