// FailDialog (form FailDialog, 10007): after a lost level, a retry of the same level or, for a
// rewarded ad, a skip to the next one. Opened with a flag: the level has been lost more than once
// in a row, which offers the skip beside a small retry. Depends on GuiForm, the level
// controller, the user proxy, the ad manager, the success flow and the analytics events.
//
// Template fields: skipButton, retryButton, smallRetryButton. Buttons: "OnClickRetry",
// "OnClickSkip".
#pragma once

#include "platform/engine/Object.h"
#include "ui/GuiForm.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class FailDialog final : public GuiForm
{
    MIROVA_COMPONENT(FailDialog)

public:
    FailDialog();

    void VisitFields(Engine::FieldVisitor& v) override;
    // Takes a bool (anything else counts as false).
    void OnOpen(const UserData& userData) override;

    // Same level, failure count kept.
    void OnClickRetry();
    // After the rewarded ad: the level is raised, the success flow runs without its dialog, and
    // the next level is built unless the clothes-unlock dialog took over.
    void OnClickSkip();

    bool SkipOffered() const { return m_SkipOffered; }

private:
    Engine::Ref<Engine::SceneObject> skipButton;
    Engine::Ref<Engine::SceneObject> retryButton;
    Engine::Ref<Engine::SceneObject> smallRetryButton;
    bool m_SkipOffered = false;
    bool m_Done = false;  // retried or skipped: later taps change nothing
};

}  // namespace Mirova
