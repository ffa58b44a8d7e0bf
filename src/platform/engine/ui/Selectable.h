// Base of the widgets a player operates (Button, Toggle, Slider, InputField): one
// `interactable` flag. A widget is interactable when that flag is on, it is active and enabled,
// and no CanvasGroup above it turns interaction off. Depends on Component and CanvasGroup.
#pragma once

#include "platform/engine/Component.h"

namespace Engine
{

class Selectable : public Component
{
public:
    void VisitFields(FieldVisitor& v) override;

    bool GetInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const;

private:
    bool m_Interactable = true;
};

}  // namespace Engine
