/*
 * Queues injected input and replays it in order as calls on handler components. A pointer event
 * goes through HandlePointer to Press, Move or Release, which raycast with Hit, refresh the hover
 * and call handlers through Execute. What a press finds (its owner, the drag handler, whether a
 * click is still possible) is kept in that pointer's record, and later moves and releases work
 * from it. Text and keys skip the raycast and go to the selected object. Enabled systems sit in a
 * shared list, which is how GetCurrent finds one for a world.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Engine
{
namespace
{
// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals. The pointers are not owned: OnEnable adds one, and OnDisable and the
// destructor take it out.
std::vector<EventSystem*>& LiveSystems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}
}  // namespace

EventSystem::~EventSystem()
{
    // Does nothing when OnDisable has already removed the entry; otherwise it keeps a dangling
    // pointer out of the list.
    std::erase(LiveSystems(), this);
}

EventSystem* EventSystem::GetCurrent(const World& world)
{
    // The list is in order of enabling. With A and then B enabled in one world, A is current;
    // disabling and enabling A again moves it to the end, so B becomes current.
    for (EventSystem* system : LiveSystems())
        if (&system->GetWorld() == &world)
            return system;
    return nullptr;
}

void EventSystem::VisitFields(FieldVisitor& v)
{
    v.Field("dragThreshold", m_DragThreshold);
}

void EventSystem::OnEnable()
{
    LiveSystems().push_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(LiveSystems(), this);
    // Presses and hovers in progress are dropped without callbacks (after the event being
    // handled, when a handler disabled us).
    m_Queue.clear();
    // While a batch runs, Press, Move and Release hold a reference into m_Pointers across handler
    // calls. Clearing it here would leave them with a dangling reference, so ProcessInput does it
    // when the batch ends.
    if (m_Processing)
        m_DropPointers = true;
    else
        m_Pointers.clear();
}

// needsInteraction applies the CanvasGroup check, at the moment of the call. Down, up, click, text
// and keys ask for it; hover, drag and scroll do not. A null target is accepted and ignored.
template <class Handler, class Call>
void EventSystem::Execute(SceneObject* target, bool needsInteraction, Call&& call)
{
    if (!target || (needsInteraction && !CanvasGroup::AllowsInteraction(*target)))
        return;
    ExecuteOn<Handler>(*target, std::forward<Call>(call));
}

void EventSystem::InjectPointer(const PointerEvent& event)
{
    QueuedInput& input = m_Queue.emplace_back();
    input.kind = QueuedInput::Kind::Pointer;
    input.pointer = event;
}

void EventSystem::InjectText(std::string_view utf8)
{
    if (utf8.empty())
        return;
    QueuedInput& input = m_Queue.emplace_back();
    input.kind = QueuedInput::Kind::Text;
    // The text is copied because the caller's view may be gone by the time the queue is handled.
    input.text.assign(utf8);
}

void EventSystem::InjectKey(UIKey key)
{
    QueuedInput& input = m_Queue.emplace_back();
    input.kind = QueuedInput::Kind::Key;
    input.key = key;
}

void EventSystem::InjectScroll(Vector2 position, float delta)
{
    if (delta == 0)
        return;
    QueuedInput& input = m_Queue.emplace_back();
    input.kind = QueuedInput::Kind::Scroll;
    input.pointer.position = position;
    input.scroll = delta;
}

void EventSystem::ProcessInput()
{
    if (m_Processing)
        return;  // a handler asked: the rest of this batch is already being handled
    m_Processing = true;
    // Handlers may inject input while the batch runs. The swap sends that to m_Queue, so the
    // vector being iterated never grows under the loop.
    m_Handling.swap(m_Queue);
    for (const QueuedInput& input : m_Handling)
    {
        // Checked before each input because the previous one's handler may have disabled the
        // system; the rest of the batch is then discarded.
        if (!IsActiveAndEnabled())
            break;
        if (input.kind == QueuedInput::Kind::Pointer)
            HandlePointer(input.pointer);
        else if (input.kind == QueuedInput::Kind::Scroll)
            HandleScroll(input);
        else
            HandleText(input);
    }
    m_Handling.clear();
    m_Processing = false;
    // The flag outlives a disable followed by an enable within one batch, so the pointers are
    // dropped in that case too.
    if (m_DropPointers)
    {
        m_DropPointers = false;
        m_Pointers.clear();
    }
}

// Finds the record for this id or adds one that is up and hovers nothing. Adding may move the
// whole vector, so the returned reference holds only until the next change to m_Pointers.
EventSystem::Pointer& EventSystem::GetPointer(int id)
{
    for (Pointer& p : m_Pointers)
        if (p.data.pointerId == id)
            return p;
    Pointer& p = m_Pointers.emplace_back();
    p.data.pointerId = id;
    p.data.eventSystem = this;
    return p;
}

void EventSystem::HandlePointer(const PointerEvent& event)
{
    Pointer* pointer = &GetPointer(event.id);
    switch (event.type)
    {
        case PointerEventType::Pressed:
            if (pointer->down)  // a press without its release: finish the old one first
            {
                // Two presses of pointer 0 in a row give the first owner its up, and a click if it
                // still qualifies, at the new event's position, before the second down is sent.
                Release(*pointer, event);
                pointer = &GetPointer(event.id);
            }
            Press(*pointer, event);
            break;
        case PointerEventType::Moved:
            Move(*pointer, event);
            break;
        case PointerEventType::Released:
            Release(*pointer, event);
            break;
    }
    // A touch is forgotten once it has lifted.
    if (event.id >= 0 && event.type == PointerEventType::Released)
        std::erase_if(m_Pointers, [&](const Pointer& p) { return p.data.pointerId == event.id; });
}

SceneObject* EventSystem::Hit(PointerEventData& data)
{
    m_Raycaster.RaycastAll(GetWorld(), data.position, m_Hits);
    // The top-most hit is also stored in the event data, so handlers can read it. With no hit a
    // default result replaces the old one.
    data.pointerCurrentRaycast = m_Hits.empty() ? RaycastResult{} : m_Hits.front();
    return data.pointerCurrentRaycast.object;
}

// Compares the objects hovered so far with the new hit and its ancestors. Moving from button A to
// button B under the same panel gives A an exit and B an enter, while the panel gets neither. A
// null `over` makes an empty chain, so everything hovered exits.
void EventSystem::UpdateHover(Pointer& pointer, SceneObject* over)
{
    m_Chain.clear();
    for (SceneObject* o = over; o; o = o->GetParent())
        m_Chain.push_back(o);
    auto inChain = [this](SceneObject* o)
    { return std::find(m_Chain.begin(), m_Chain.end(), o) != m_Chain.end(); };
    PointerEventData& data = pointer.data;
    // Exits first, deepest first; then enters, deepest first.
    for (const Ref<SceneObject>& ref : pointer.hovered)
        if (SceneObject* o = ref.Get(); o && !inChain(o))
            Execute<IPointerExitHandler>(o, false, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (SceneObject* o : m_Chain)
    {
        const bool wasHovered = std::any_of(pointer.hovered.begin(), pointer.hovered.end(),
                                            [o](const Ref<SceneObject>& ref) { return ref.Get() == o; });
        if (!wasHovered)
            Execute<IPointerEnterHandler>(o, false, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    // The hovered list and pointerEnter change only after the callbacks, so enter and exit
    // handlers still see the previous object in pointerEnter.
    pointer.hovered.resize(m_Chain.size());
    for (std::size_t i = 0; i < m_Chain.size(); ++i)
        if (pointer.hovered[i].Get() != m_Chain[i])
            pointer.hovered[i].Reset(m_Chain[i]);
    data.pointerEnter.Reset(over);
}

void EventSystem::Press(Pointer& pointer, const PointerEvent& event)
{
    PointerEventData& data = pointer.data;
    data.button = event.button;
    data.delta = {};
    data.position = event.position;
    data.pressPosition = event.position;
    data.eligibleForClick = true;
    data.dragging = false;
    // Set afresh on each press; an OnInitializePotentialDrag handler can turn it off, and Move
    // then starts the drag on the first move whatever the distance.
    data.useDragThreshold = true;
    pointer.down = true;

    SceneObject* over = Hit(data);
    UpdateHover(pointer, over);

    SceneObject* selectable = FindHandler<ISelectHandler>(over);
    // A selectable that may not be interacted with counts as none, so pressing it clears the
    // selection.
    if (selectable && !CanvasGroup::AllowsInteraction(*selectable))
        selectable = nullptr;
    if (selectable != m_Selected.Get())
        SetSelected(selectable);

    SceneObject* press = FindHandler<IPointerDownHandler>(over);
    if (press)
        Execute<IPointerDownHandler>(press, true, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else
        press = FindHandler<IPointerClickHandler>(over);
    // The owner is recorded even when its CanvasGroup blocked the down; up and click check the
    // group again when they are due.
    data.pointerPress.Reset(press);
    data.rawPointerPress.Reset(over);

    SceneObject* drag = FindHandler<IDragHandler>(over);
    data.pointerDrag.Reset(drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, false, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(Pointer& pointer, const PointerEvent& event)
{
    PointerEventData& data = pointer.data;
    // The delta is taken before the position is overwritten: from x 100 to x 104 it is 4.
    data.delta = event.position - data.position;
    data.position = event.position;
    SceneObject* over = Hit(data);
    if (!data.IsTouch() || pointer.down)
        UpdateHover(pointer, over);
    if (!pointer.down)
        return;

    // Straight-line distance from the press point, not the path travelled. With a threshold of 10,
    // a move of (6, 8) is exactly 10 and counts. Coming back afterwards does not restore the
    // click.
    const bool pastThreshold = Vector2::Distance(data.position, data.pressPosition) >= m_DragThreshold;
    if (pastThreshold)
        data.eligibleForClick = false;
    SceneObject* drag = data.pointerDrag.Get();
    if (drag && !data.dragging && (pastThreshold || !data.useDragThreshold))
    {
        Execute<IBeginDragHandler>(drag, false, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        SceneObject* press = data.pointerPress.Get();
        // A button inside a scroll view is released here, and with the press forgotten, Release
        // can no longer click it. When one object owns both press and drag, it keeps the press
        // until the real release.
        if (press && press != drag)
        {
            Execute<IPointerUpHandler>(press, true, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // The drag object is read again because the handlers above may have changed it. The move that
    // begins a drag also delivers its first OnDrag.
    if (data.dragging && (drag = data.pointerDrag.Get()))
        Execute<IDragHandler>(drag, false, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, const PointerEvent& event)
{
    PointerEventData& data = pointer.data;
    data.delta = event.position - data.position;
    data.position = event.position;
    SceneObject* over = Hit(data);
    if (pointer.down)
    {
        // Cleared before the callbacks, so GetPointerData already answers null for this pointer
        // during up, click and end drag.
        pointer.down = false;
        SceneObject* press = data.pointerPress.Get();
        if (press)
            Execute<IPointerUpHandler>(press, true, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Pressing A and releasing over B gives A its up but no click. The order is up, click, end
        // drag.
        if (press && data.eligibleForClick && FindHandler<IPointerClickHandler>(over) == press)
            Execute<IPointerClickHandler>(press, true,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
            Execute<IEndDragHandler>(drag, false, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
        data.pointerDrag.Reset();
        data.dragging = false;
        data.eligibleForClick = false;
    }
    UpdateHover(pointer, data.IsTouch() ? nullptr : over);
}

void EventSystem::HandleText(const QueuedInput& input)
{
    SceneObject* target = m_Selected.Get();
    if (!target)
        return;
    if (input.kind == QueuedInput::Kind::Text)
        Execute<ITextInputHandler>(target, true, [&](ITextInputHandler& h) { h.OnTextInput(input.text); });
    else
        Execute<ITextInputHandler>(target, true, [&](ITextInputHandler& h) { h.OnKey(input.key); });
}

void EventSystem::HandleScroll(const QueuedInput& input)
{
    // The wheel has no press: a record of its own, so a drag in progress keeps its state.
    PointerEventData data;
    data.pointerId = kMousePointerId;
    data.position = input.pointer.position;
    data.scrollDelta = {0, input.scroll};
    data.eventSystem = this;
    SceneObject* over = Hit(data);
    data.pointerEnter.Reset(over);
    // Scrolling skips the CanvasGroup check, so a list whose group is not interactable still
    // scrolls.
    if (SceneObject* target = FindHandler<IScrollHandler>(over))
        Execute<IScrollHandler>(target, false, [&](IScrollHandler& h) { h.OnScroll(data); });
}

RaycastResult EventSystem::Raycast(Vector2 screen)
{
    const auto& hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

const std::vector<RaycastResult>& EventSystem::RaycastAll(Vector2 screen)
{
    // A separate buffer from m_Hits, so a handler that raycasts does not disturb the results of
    // the input being handled.
    m_Raycaster.RaycastAll(GetWorld(), screen, m_PublicHits);
    return m_PublicHits;
}

bool EventSystem::IsPointerOverUI(Vector2 screen)
{
    return !RaycastAll(screen).empty();
}

void EventSystem::SetSelected(SceneObject* object)
{
    if (m_ChangingSelection)
    {
        Log::Warning(
            "EventSystem: the selection was changed while a selection change was being handled; the "
            "new change is ignored");
        return;
    }
    if (object == m_Selected.Get())
        return;
    m_ChangingSelection = true;
    if (SceneObject* old = m_Selected.Get())
        Execute<IDeselectHandler>(old, false, [](IDeselectHandler& h) { h.OnDeselect(); });
    // GetSelected still answers the old object during OnDeselect and already the new one during
    // OnSelect.
    m_Selected.Reset(object);
    if (object)
        Execute<ISelectHandler>(object, false, [](ISelectHandler& h) { h.OnSelect(); });
    m_ChangingSelection = false;
}

bool EventSystem::WantsTextInput() const
{
    SceneObject* selected = m_Selected.Get();
    if (!selected || !selected->IsActiveInHierarchy())
        return false;
    // Looks at the selected object alone, not its parents as FindHandler would, because HandleText
    // delivers only to that object.
    for (const auto& c : selected->GetComponents())
        if (c->IsActiveAndEnabled() && dynamic_cast<ITextInputHandler*>(c.get()))
            return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const
{
    for (const Pointer& p : m_Pointers)
        if (p.data.pointerId == pointerId && p.down)
            return &p.data;
    return nullptr;
}

}  // namespace Engine
