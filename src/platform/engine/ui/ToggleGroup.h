// Keeps at most one of its toggles on; without allowSwitchOff also at least one (the first
// registered is switched on when the group starts with none on). Toggles join the group
// named in their `group` field when they are enabled and leave when disabled.
// Depends on Component and Toggle.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Engine
{

class Toggle;

class ToggleGroup final : public Component
{
    MIROVA_COMPONENT(ToggleGroup)

public:
    void VisitFields(FieldVisitor& v) override;

    bool GetAllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    // The first registered toggle that is on; null when none is.
    Toggle* GetFirstActiveToggle() const;
    // Registered toggles, in the order they joined.
    void GetToggles(std::vector<Toggle*>& out) const;
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // Turns all toggles off, even without allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff and with no toggle on, turns the first one on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

    bool m_AllowSwitchOff = false;
    bool m_ForcingOff = false;  // SetAllTogglesOff at work: the last toggle may go off
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine
