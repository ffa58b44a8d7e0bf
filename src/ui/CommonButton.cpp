// CommonButton: the alpha steps and fades of a pressed or hovered element.
#include "ui/CommonButton.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void CommonButton::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("FadeTime", FadeTime);
    v.Field("OnHoverAlpha", OnHoverAlpha);
    v.Field("OnClickAlpha", OnClickAlpha);
    v.Field("onClick", m_OnClickBinding);
    v.Field("onHover", m_OnHoverBinding);
}

// Reuses a group already on the element, so other users of that group share its alpha with this
// component. Until this has run m_Group is empty and the alpha calls do nothing.
void CommonButton::Awake()
{
    Engine::SceneObject& object = GetSceneObject();
    auto* group = object.GetComponent<Engine::CanvasGroup>();
    m_Group.Reset(group ? group : object.AddComponent<Engine::CanvasGroup>());
}

void CommonButton::OnDisable()
{
    // Its routines stop with it.
    SetAlpha(1);
}

// The fade is stopped first, or its next step would overwrite the pressed alpha. Listeners are
// invoked last, so nothing here touches the element after a handler that may have closed its form.
void CommonButton::OnPointerDown(Engine::PointerEventData& data)
{
    if (data.button != 0)
        return;
    StopFades();
    SetAlpha(OnClickAlpha);
    m_OnClick.Invoke();
}

void CommonButton::OnPointerUp(Engine::PointerEventData& data)
{
    if (data.button != 0)
        return;
    StopFades();
    SetAlpha(OnHoverAlpha);
}

void CommonButton::OnPointerEnter(Engine::PointerEventData& data)
{
    if (data.button != 0)
        return;
    FadeTo(OnHoverAlpha);
    m_OnHover.Invoke();
}

void CommonButton::OnPointerExit(Engine::PointerEventData& data)
{
    if (data.button != 0)
        return;
    FadeTo(1);
}

void CommonButton::StopFades()
{
    // Ends every routine run on this component, not just fades; a routine added here for another
    // purpose would be stopped by the next pointer event too.
    GetWorld().GetRoutines().StopAll(*this);
}

void CommonButton::FadeTo(float alpha)
{
    // Two fades at once would both write the same alpha. While inactive no new one starts and the
    // alpha stays where it was.
    StopFades();
    if (Engine::CanvasGroup* group = m_Group.Get(); group && IsActiveAndEnabled())
        GetWorld().GetRoutines().StartRoutine(*this, UIExtension::FadeToAlpha(*group, alpha, FadeTime));
}

void CommonButton::SetAlpha(float alpha)
{
    if (Engine::CanvasGroup* group = m_Group.Get())
        group->SetAlpha(alpha);
}

}  // namespace Mirova
