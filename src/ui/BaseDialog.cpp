// BaseDialog: the pop sequence.
#include "ui/BaseDialog.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Tweens.h"

namespace Mirova
{

void BaseDialog::OnOpen(const UserData& userData)
{
    GuiForm::OnOpen(userData);
    // Killed before the scale is zeroed, so the old tween cannot write its own scale over it.
    if (m_Pop)
        m_Pop->Kill();
    Engine::Transform& root = GetTransform();
    // Each tween starts from the current scale; without this reset a reopened form would only
    // swell from 1.
    root.SetLocalScale(Engine::Vector3::Zero());
    m_Pop = Engine::Tweens::Sequence(*this);
    m_Pop->Append(Engine::Tweens::Scale(root, PopScale, PopUpSeconds))
        ->Append(Engine::Tweens::Scale(root, 1.0f, PopSettleSeconds));
}

}  // namespace Mirova
