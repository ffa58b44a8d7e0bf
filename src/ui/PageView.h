// PageView: a horizontal pager on a scroll view (`rect`; the one on its own object when unset)
// whose `content` holds one page per active child, each as wide as the view. When it starts it
// sizes the content to (view width x pages, view height) and notes each page's normalized
// position in `posList`: view width x i / (content width - view width), or 0 when there is only
// one page (nothing to scroll). A drag that ends picks the page nearest to the position pushed on
// by `sensitivity` times the drag (the first on ties), makes it current (OnPageChanged when it
// differs), switches on its toggle in `toggleList` and glides there: each frame the position
// moves to lerp(position, target, startTime x smooting) until startTime x smooting reaches 1.
// pageTo(index) jumps at once. Depends on ScrollRect, Toggle and the event handlers.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Engine
{
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace Engine

namespace Mirova
{

class PageView final : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler
{
    MIROVA_COMPONENT(PageView)

public:
    std::function<void(int)> OnPageChanged;
    float smooting = 4;
    float sensitivity = 0;

    void VisitFields(Engine::FieldVisitor& v) override;

    // Valid indices only (others are ignored): jumps to the page, makes it current and switches
    // on its toggle.
    void pageTo(int index);
    int GetCurrentPageIndex() const { return currentPageIndex; }
    const std::vector<float>& GetPosList() const { return posList; }
    bool IsMoving() const { return !stopMove; }
    float GetTargetHorizontal() const { return targethorizontal; }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::ScrollRect* GetScroll() const;
    void SetCurrent(int index);

    Engine::Ref<Engine::ScrollRect> rect;
    Engine::Ref<Engine::RectTransform> content;
    std::vector<Engine::Ref<Engine::Toggle>> toggleList;
    std::vector<float> posList;
    int currentPageIndex = -1;
    bool isDrag = false;
    bool stopMove = true;
    float startTime = 0;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
};

}  // namespace Mirova
