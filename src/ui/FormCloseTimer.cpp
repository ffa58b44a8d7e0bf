// FormCloseTimer: the timer and its cancel.
#include "ui/FormCloseTimer.h"

#include "platform/engine/World.h"
#include "ui/GuiForm.h"

namespace Mirova
{

void FormCloseTimer::Start(GuiForm& form, float seconds, std::function<void()> before)
{
    Cancel(form);
    // The form owns the timer: `this` (a member of the form) and `form` outlive every call.
    m_Timer = form.GetWorld().GetTimers().Once(
        seconds,
        [this, &form, before = std::move(before)]
        {
            m_Timer = Engine::kNoTimer;
            if (before)
                before();
            form.Close();
        },
        &form);
}

void FormCloseTimer::Cancel(GuiForm& form)
{
    if (m_Timer != Engine::kNoTimer)
        form.GetWorld().GetTimers().Cancel(m_Timer);
    m_Timer = Engine::kNoTimer;
}

}  // namespace Mirova
