// UIEffectDepth: collecting the effect's renderers and sorting them around the canvas order.
#include "ui/UIEffectDepth.h"

#include <algorithm>
#include <utility>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/UIDepth.h"
#include "ui/UIEffectRenderer.h"

namespace Mirova
{

void UIEffectDepth::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("m_ManualDepth", m_ManualDepth);
}

void UIEffectDepth::CollectRenderers()
{
    std::vector<UIEffectRenderer*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    std::vector<Entry> collected;
    collected.reserve(found.size());
    for (UIEffectRenderer* renderer : found)
    {
        // A renderer seen before keeps its first recorded order, since GetSortingOrder would now
        // return what AutoSorting wrote. Only new renderers are asked for theirs, and those no
        // longer found drop out.
        auto known = std::find_if(renderers.begin(), renderers.end(),
                                  [renderer](const Entry& e) { return e.renderer.Get() == renderer; });
        collected.push_back({Engine::Ref<UIEffectRenderer>(renderer),
                             known != renderers.end() ? known->authoredOrder : renderer->GetSortingOrder()});
    }
    renderers = std::move(collected);
    m_Collected = true;
}

void UIEffectDepth::Refresh()
{
    CollectRenderers();
    // With no canvas around, baseDepth keeps its last value, 0 at first.
    if (const Engine::Canvas* around = UIDepth::FindParentCanvas(GetSceneObject()))
        baseDepth = around->GetSortingOrder();
    AutoSorting();
}

void UIEffectDepth::ManualDepth(int depth)
{
    m_ManualDepth = depth;
    AutoSorting();
}

void UIEffectDepth::AutoSorting()
{
    // Covers a call that comes before Awake has collected.
    if (!m_Collected)
        CollectRenderers();
    std::vector<std::pair<int, UIEffectRenderer*>> sorted;
    sorted.reserve(renderers.size());
    // Subtracting the manual depth moves the split: with manual depth 2, authored order 1 becomes
    // -1 and goes below the canvas.
    for (const Entry& e : renderers)
        if (UIEffectRenderer* renderer = e.renderer.Get())
            sorted.emplace_back(e.authoredOrder - m_ManualDepth, renderer);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });

    // Distinct negative values are counted first so that the lowest group starts far enough down
    // for the last one to end at baseDepth - 1.
    int negativeGroups = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].first < 0 && (i == 0 || sorted[i].first != sorted[i - 1].first))
            ++negativeGroups;

    int neg = negativeGroups;
    int above = 1;
    // Each pass handles one run of equal keys. With baseDepth 10 and keys -5, -2, 0, 3, 3 there
    // are two negative groups, so the orders written are 8, 9, 11, 12, 12. Key 0 counts as above,
    // and no renderer gets 10 itself.
    for (std::size_t begin = 0; begin < sorted.size();)
    {
        std::size_t end = begin;
        while (end < sorted.size() && sorted[end].first == sorted[begin].first)
            ++end;
        const bool below = sorted[begin].first < 0;
        const int order = below ? baseDepth - neg : baseDepth + above;
        for (std::size_t i = begin; i < end; ++i)
            sorted[i].second->SetSortingOrder(order);
        if (below)
            --neg;
        else
            ++above;
        begin = end;
    }
}

}  // namespace Mirova
