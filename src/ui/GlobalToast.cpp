// GlobalToast: the message and the close timer.
#include "ui/GlobalToast.h"

#include <string>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void GlobalToast::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("textLab", textLab);
}

void GlobalToast::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // Done before the text is checked, so the early return below leaves no timer pending.
    m_CloseTimer.Cancel(*this);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. A string
    // literal put into the user data is held as const char*, hence the second attempt. An empty
    // std::string is accepted; an empty any or a null literal is not.
    const auto* text = std::any_cast<std::string>(&userData);
    const auto* literal = std::any_cast<const char*>(&userData);
    if (!text && !(literal && *literal))
    {
        Engine::Log::Warning(
            "GlobalToast: opened without a text (the user data must be a std::string); closed.");
        Close();
        return;
    }
    if (Engine::Text* label = textLab.Get())
        label->SetText(text ? *text : std::string(*literal));
    else
        Engine::Log::Warning("GlobalToast '" + GetSceneObject().GetName() +
                             "': the template has no 'textLab'.");
    // Started even when the label is missing, so such a toast still goes away.
    m_CloseTimer.Start(*this, ShowSeconds);
}

void GlobalToast::OnClose(bool isShutdown, const UserData& userData)
{
    m_CloseTimer.Cancel(*this);
    GuiForm::OnClose(isShutdown, userData);
}

}  // namespace Mirova
