/*
 * Holds the toggles that Toggle's Join and Leave register, and settles which of them are on. It
 * changes them only through their setters, and Toggle::Set calls back into AnyTogglesOn and
 * NotifyToggleOn, so calls between the two classes nest.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/Toggle.h"

namespace Engine
{

void ToggleGroup::VisitFields(FieldVisitor& v)
{
    v.Field("allowSwitchOff", m_AllowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    // Entries that no longer refer to a toggle are swept out here too; until then the loops skip
    // them.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    return GetFirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    for (const Ref<Toggle>& t : m_Toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::GetToggles(std::vector<Toggle*>& out) const
{
    out.clear();
    for (const Ref<Toggle>& t : m_Toggles)
        if (Toggle* toggle = t.Get())
            out.push_back(toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    // Listeners may change the group: walk a copy.
    const std::vector<Ref<Toggle>> toggles = m_Toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* other = t.Get(); other && other != &toggle && other->IsOn())
            other->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    // The old flag is restored, not cleared, so a nested call from a listener does not end the
    // outer call's permission early.
    const bool before = m_ForcingOff;
    m_ForcingOff = true;
    const std::vector<Ref<Toggle>> toggles = m_Toggles;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* toggle = t.Get())
            toggle->Set(false, notify);
    m_ForcingOff = before;
}

void ToggleGroup::EnsureValidState()
{
    if (m_AllowSwitchOff || AnyTogglesOn())
        return;
    for (const Ref<Toggle>& t : m_Toggles)
        if (Toggle* toggle = t.Get())
        {
            // Listeners run inside this call and may alter m_Toggles, so the loop must not
            // continue after it.
            toggle->SetIsOn(true);
            return;
        }
}

}  // namespace Engine
