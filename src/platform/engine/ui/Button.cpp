/*
 * Routes primary-button clicks through the interactable check to the listeners, and adds the click
 * binding to the fields inherited from Selectable.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/FieldVisitor.h"

namespace Engine
{

void Button::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    v.Field("onClick", m_OnClickBinding);
}

bool Button::Click()
{
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& data)
{
    // Clicks of other buttons are ignored.
    if (data.button == 0)
        Click();
}

}  // namespace Engine
