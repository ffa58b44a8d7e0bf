// UIDepth: the element's sorting order against the canvas around it.
#include "ui/UIDepth.h"

#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/UIEffectRenderer.h"

namespace Mirova
{

void UIDepth::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("order", order);
    v.Field("isUI", isUI);
}

// The search starts at the parent because Refresh gives the element a canvas of its own. Counting
// that one would add order again on each refresh: 100 + 5 gives 105, then 110.
Engine::Canvas* UIDepth::FindParentCanvas(const Engine::SceneObject& object)
{
    const Engine::SceneObject* parent = object.GetParent();
    return parent ? parent->GetComponentInParent<Engine::Canvas>() : nullptr;
}

void UIDepth::Refresh()
{
    Engine::SceneObject& element = GetSceneObject();
    // Without a canvas around it, the element uses order as an absolute value.
    int a = order;
    if (const Engine::Canvas* around = FindParentCanvas(element))
        a = around->GetSortingOrder() + order;
    if (isUI)
    {
        auto* canvas = element.GetComponent<Engine::Canvas>();
        if (!canvas)
            canvas = element.AddComponent<Engine::Canvas>();
        // Without the override, the nested canvas would not sort by its own order.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(a);
    }
    else
    {
        std::vector<UIEffectRenderer*> renderers;
        element.GetComponentsInChildren(renderers, true);
        // All renderers get the same value here; UIEffectDepth is the one that keeps their
        // relative order.
        for (UIEffectRenderer* renderer : renderers)
            renderer->SetSortingOrder(a);
    }
    isRefresh = true;
}

}  // namespace Mirova
