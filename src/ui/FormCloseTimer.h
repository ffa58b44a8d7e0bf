// FormCloseTimer: a form's one pending self-close, on a game-time timer the form owns (so it dies
// with the form's object). The forms that close themselves after a while (the toast, the back
// door, the rating prompt's thanks) keep one each and cancel it when they close, so a pooled form
// opened again waits its full time. Depends on GuiForm and the engine's timers.
#pragma once

#include <functional>

#include "platform/engine/TimerManager.h"

namespace Mirova
{

class GuiForm;

class FormCloseTimer
{
public:
    // After `seconds`: `before` (when given), then form.Close(). Replaces a pending one.
    void Start(GuiForm& form, float seconds, std::function<void()> before = {});
    void Cancel(GuiForm& form);
    bool IsPending() const { return m_Timer != Engine::kNoTimer; }

private:
    Engine::TimerId m_Timer = Engine::kNoTimer;
};

}  // namespace Mirova
