/*
 * Keeps a toggle's state, graphic and group membership in step. Clicks and setters go through Set,
 * where the joined group can overrule a switch-off before the graphic and listeners see it.
 * m_Group is the wanted group and m_JoinedGroup the one registered with; Join and Leave bring them
 * together on enable, on disable and when the group changes while enabled.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace Engine
{

void Toggle::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    v.Field("isOn", m_IsOn);
    v.Field("group", m_Group);
    v.Field("graphic", m_Graphic);
    v.Field("onValueChanged", m_OnValueChangedBinding);
}

void Toggle::OnEnable()
{
    Join();
    UpdateGraphic();
}

void Toggle::OnDisable()
{
    Leave();
}

void Toggle::Join()
{
    ToggleGroup* group = m_Group.Get();
    if (m_JoinedGroup.Get() == group)
        return;
    Leave();
    if (!group)
        return;
    group->Register(*this);
    m_JoinedGroup.Reset(group);
    // A toggle that joins already on wins: the others go off and their listeners hear of it.
    if (m_IsOn)
        group->NotifyToggleOn(*this);
}

void Toggle::Leave()
{
    if (ToggleGroup* joined = m_JoinedGroup.Get())
        joined->Unregister(*this);
    m_JoinedGroup.Reset();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    m_Group.Reset(group);
    if (IsActiveAndEnabled())
        Join();
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_Graphic.Reset(graphic);
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify)
{
    if (m_IsOn == on)
        return;
    // Stored before the group is told: when B replaces A, A's nested Set(false) finds B on through
    // AnyTogglesOn and may go off.
    m_IsOn = on;
    ToggleGroup* group = m_JoinedGroup.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // The last toggle of a group without switch-off stays on.
        if (!m_IsOn && !group->m_AllowSwitchOff && !group->m_ForcingOff && !group->AnyTogglesOn())
            m_IsOn = true;
        if (m_IsOn)
            group->NotifyToggleOn(*this, notify);
    }
    UpdateGraphic();
    // After a refused switch-off m_IsOn is true but on is false, so no event fires.
    if (notify && m_IsOn == on)
        onValueChanged.Invoke(m_IsOn);
}

void Toggle::UpdateGraphic()
{
    if (Graphic* graphic = m_Graphic.Get())
        graphic->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.button == 0 && IsInteractable())
        SetIsOn(!m_IsOn);
}

}  // namespace Engine
