// An on/off widget. A click flips it while interactable; in a ToggleGroup turning one toggle
// on turns the others off, and the last one cannot be turned off unless the group allows it.
// onValueChanged gets the new state after the group has settled (the toggles switched off
// hear first). The optional `graphic` (a checkmark) is enabled exactly while the toggle is on.
// Depends on Selectable, ToggleGroup, Graphic and UIEvent.
#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace Engine
{

class Graphic;
class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler
{
    MIROVA_COMPONENT(Toggle)

public:
    UIEvent<bool> onValueChanged;

    void VisitFields(FieldVisitor& v) override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const { return m_Group.Get(); }
    // Leaves the old group and joins `group` (null: none).
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    const std::string& GetOnValueChangedBinding() const { return m_OnValueChangedBinding; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void UpdateGraphic();
    void Join();
    void Leave();

    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
    Ref<ToggleGroup> m_JoinedGroup;  // the group this toggle is registered with
    Ref<Graphic> m_Graphic;
    std::string m_OnValueChangedBinding;
};

}  // namespace Engine
