/*
 * Hands a click on to the other UI elements under the pointer. OnPointerClick gathers the hits
 * first, then calls the click handlers on each remaining target, while a static flag shared by all
 * instances stops a passed-on click from starting another round.
 */
#include "ui/UITouchPenetrate.h"

#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

namespace Mirova
{

void UITouchPenetrate::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("PenetrateOneLayer", PenetrateOneLayer);
}

void UITouchPenetrate::OnPointerClick(Engine::PointerEventData& data)
{
    if (s_Passing)
        return;
    Engine::EventSystem* events =
        data.eventSystem ? data.eventSystem : Engine::EventSystem::GetCurrent(GetWorld());
    if (!events)
        return;
    // The hits as objects that may go away while the click is handed on.
    std::vector<Engine::Ref<Engine::SceneObject>> hits;
    for (const Engine::RaycastResult& hit : events->RaycastAll(data.position))
        hits.emplace_back(hit.object);
    // Read before any handler receives the mutable event data.
    const Engine::SceneObject* clicked = data.pointerCurrentRaycast.object;
    // Must be set before the first hand-on, since a target may itself carry this component.
    s_Passing = true;
    for (const Engine::Ref<Engine::SceneObject>& ref : hits)
    {
        Engine::SceneObject* target = ref.Get();
        if (!target || target == clicked || target == &GetSceneObject())
            continue;
        Engine::EventSystem::ExecuteOn<Engine::IPointerClickHandler>(
            *target, [&](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        // With hits clicked, A, B only A is tried, whether or not it handles clicks; skipped hits
        // do not count.
        if (PenetrateOneLayer)
            break;
    }
    s_Passing = false;
}

}  // namespace Mirova
