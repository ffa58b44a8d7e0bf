// BaseDialog: a form that pops in when it opens (scale 0 -> 1.08 in 0.2 s -> 1 in 0.1 s, the
// tweening library's default ease). Base of the settings dialog and the random shoes form.
// Depends on GuiForm and the engine's tweens.
#pragma once

#include <memory>

#include "ui/GuiForm.h"

namespace Engine
{
class TweenSequence;
}

namespace Mirova
{

class BaseDialog : public GuiForm
{
    MIROVA_COMPONENT(BaseDialog)

public:
    static constexpr float PopScale = 1.08f;
    static constexpr float PopUpSeconds = 0.2f;
    static constexpr float PopSettleSeconds = 0.1f;

    void OnOpen(const UserData& userData) override;

private:
    // The pop of the last open; a quick reopen restarts it instead of running two.
    std::shared_ptr<Engine::TweenSequence> m_Pop;
};

}  // namespace Mirova
