/*
 * Snaps a horizontal scroll view to whole pages. Start measures the pages once and fills the
 * position list that dragging and jumping both pick from; until then both do nothing useful, as
 * the list is empty. The end of a drag sets a target and restarts the clock, and Update then
 * glides there frame by frame, while a jump sets the position directly and cancels the glide.
 */
#include "ui/PageView.h"

#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UILayout.h"

namespace Mirova
{

void PageView::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("rect", rect);
    v.Field("content", content);
    v.Field("toggleList", toggleList);
    v.Field("smooting", smooting);
    v.Field("sensitivity", sensitivity);
}

Engine::ScrollRect* PageView::GetScroll() const
{
    if (Engine::ScrollRect* scroll = rect.Get())
        return scroll;
    return GetSceneObject().GetComponent<Engine::ScrollRect>();
}

void PageView::Start()
{
    Engine::ScrollRect* scroll = GetScroll();
    Engine::RectTransform* pages = content ? content.Get() : (scroll ? scroll->GetContent() : nullptr);
    Engine::RectTransform* view = scroll ? scroll->GetViewport() : nullptr;
    posList.clear();
    if (!pages || !view)
        return;
    int count = 0;
    // Hidden children take no page, so a page index counts active children only and may differ
    // from the child index.
    for (std::size_t i = 0; i < pages->GetSceneObject().GetChildCount(); ++i)
        count += pages->GetSceneObject().GetChild(i)->IsActiveSelf() ? 1 : 0;
    const Engine::Vector2 viewSize = view->GetSize();
    pages->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, viewSize.x * static_cast<float>(count));
    pages->SetSizeWithCurrentAnchors(Engine::Axis::Vertical, viewSize.y);
    Engine::UILayout::Rebuild(GetSceneObject());
    // One page (or none) leaves nothing to scroll: every position is 0.
    const float scrollable = viewSize.x * static_cast<float>(count) - viewSize.x;
    // With 3 pages of width 100 the scrollable width is 200, giving positions 0, 0.5 and 1.
    for (int i = 0; i < count; ++i)
        posList.push_back(scrollable > 0 ? viewSize.x * static_cast<float>(i) / scrollable : 0.0f);
}

void PageView::Update()
{
    // While the finger is down the scroll view moves the content itself, so the glide must not
    // write to it.
    if (isDrag || stopMove)
        return;
    Engine::ScrollRect* scroll = GetScroll();
    if (!scroll)
        return;
    startTime += GetWorld().GetTime().deltaTime;
    const float t = startTime * smooting;
    const float position = scroll->GetHorizontalNormalizedPosition();
    // The step starts from the current position, not from where the glide began, so it closes in
    // faster than a plain lerp. At smooting 4 and 0.05 s frames, t runs 0.2, 0.4, 0.6, 0.8, 1 and
    // the glide ends after 0.25 s, exactly on the target.
    scroll->SetHorizontalNormalizedPosition(t >= 1 ? targethorizontal
                                                   : position + (targethorizontal - position) * t);
    // The pager owns the position while it glides: no inertia of the drag on top.
    scroll->StopMovement();
    if (t >= 1)
        stopMove = true;
}

void PageView::OnBeginDrag(Engine::PointerEventData&)
{
    isDrag = true;
    if (Engine::ScrollRect* scroll = GetScroll())
        startDragHorizontal = scroll->GetHorizontalNormalizedPosition();
}

void PageView::OnEndDrag(Engine::PointerEventData&)
{
    isDrag = false;
    Engine::ScrollRect* scroll = GetScroll();
    if (!scroll || posList.empty())
        return;
    const float position = scroll->GetHorizontalNormalizedPosition();
    // With pages at 0, 0.5 and 1 and sensitivity 0.5, a drag from 0 to 0.2 is pushed to 0.3 and
    // picks page 1; at sensitivity 0 it would fall back to page 0.
    const float pushed = Engine::Mathf::Clamp01(position + (position - startDragHorizontal) * sensitivity);
    int nearest = 0;
    for (std::size_t i = 1; i < posList.size(); ++i)
        if (std::fabs(posList[i] - pushed) < std::fabs(posList[static_cast<std::size_t>(nearest)] - pushed))
            nearest = static_cast<int>(i);
    SetCurrent(nearest);
    // Set even when the page is unchanged, so a short drag glides back into place.
    targethorizontal = posList[static_cast<std::size_t>(nearest)];
    startTime = 0;
    stopMove = false;
}

void PageView::pageTo(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= posList.size())
        return;
    targethorizontal = posList[static_cast<std::size_t>(index)];
    // A jump ends a glide under way, which would pull back to its own target.
    stopMove = true;
    if (Engine::ScrollRect* scroll = GetScroll())
    {
        scroll->SetHorizontalNormalizedPosition(targethorizontal);
        scroll->StopMovement();
    }
    SetCurrent(index);
}

// Expects an index that is not negative; both callers take it from the position list. The current
// page starts at -1, so the first landing is reported even for page 0.
void PageView::SetCurrent(int index)
{
    if (index != currentPageIndex)
    {
        currentPageIndex = index;
        if (OnPageChanged)
            OnPageChanged(index);
    }
    // Runs for an unchanged page too; the toggle list may be shorter than the page list or hold
    // empty entries.
    if (static_cast<std::size_t>(index) < toggleList.size())
        if (Engine::Toggle* toggle = toggleList[static_cast<std::size_t>(index)].Get())
            toggle->SetIsOn(true);
}

}  // namespace Mirova
