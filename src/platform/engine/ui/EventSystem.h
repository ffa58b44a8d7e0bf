// Turns raw pointer and text input into UI events. The input layer injects what happened each
// frame; Update handles it in order (or call ProcessInput). Per pointer:
//   press   -> enter/exit for the objects newly under it; the selection moves to the nearest
//              ISelectHandler above the hit (or is cleared); IPointerDownHandler on the nearest
//              down handler (the press belongs to it, or to the nearest click handler when
//              there is none); IInitializePotentialDragHandler on the nearest drag handler.
//   move    -> hover changes (touches only while down); once the pointer is dragThreshold
//              pixels from where it was pressed the click is off, and with a drag handler the
//              drag begins (IBeginDragHandler, then IDragHandler on every move; a press owner
//              that is not the drag handler gets IPointerUpHandler at once and loses the press).
//   release -> IPointerUpHandler to the press owner; IPointerClickHandler when the nearest
//              click handler under the release is the press owner and the click is still on;
//              IEndDragHandler when dragging. A touch's release also ends its hover.
//   scroll  -> IScrollHandler on the nearest scroll handler above the object under the point.
// Handlers under a CanvasGroup with interactable off get no down, up or click (the hit still
// lands there, so nothing below gets them either); drags still reach a scroll view. Typed
// text and keys go to the selected object's ITextInputHandler. An exception from a handler is
// logged and ends only that handler's call.
// Lives on a scene object (one per world; GetCurrent finds it). Depends on UIRaycaster,
// EventHandlers and CanvasGroup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/UIRaycaster.h"

namespace Engine
{

enum class PointerEventType
{
    Pressed,
    Moved,
    Released,
};

// One thing a pointer did, in screen pixels with the origin at the bottom-left.
struct PointerEvent
{
    int id = -1;  // below 0: a mouse pointer; 0 and up: a touch
    Vector2 position;
    PointerEventType type = PointerEventType::Moved;
    int button = 0;  // 0: primary
};

class EventSystem final : public Component
{
    MIROVA_COMPONENT(EventSystem)

public:
    static constexpr int kMousePointerId = -1;
    static constexpr float kDefaultDragThreshold = 10;

    ~EventSystem() override;

    // The first enabled event system of `world` (null: none, so the UI takes no input).
    static EventSystem* GetCurrent(const World& world);

    void VisitFields(FieldVisitor& v) override;

    // Pixels a pressed pointer must move before a drag starts and the click is off.
    float GetDragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }

    void InjectPointer(const PointerEvent& event);
    void InjectText(std::string_view utf8);
    void InjectKey(UIKey key);
    // Wheel steps (positive: away from the user) at a screen point.
    void InjectScroll(Vector2 position, float delta);
    // Handles everything injected so far; input injected meanwhile waits for the next call.
    void ProcessInput();

    // The top-most raycast target under `screen` (invalid when none).
    RaycastResult Raycast(Vector2 screen);
    // Every raycast target under `screen`, top-most first; valid until the next call.
    const std::vector<RaycastResult>& RaycastAll(Vector2 screen);
    bool IsPointerOverUI(Vector2 screen);

    SceneObject* GetSelected() const { return m_Selected.Get(); }
    // Deselects the old object (IDeselectHandler), then selects the new one (ISelectHandler).
    // A change asked for while one is being handled is refused with a warning.
    void SetSelected(SceneObject* object);
    // Whether typed text has somewhere to go (a selected ITextInputHandler).
    bool WantsTextInput() const;
    // The state of a pointer that is down; null otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;

    // For widgets that pass events on (touch pass-through): the nearest object at or above
    // `from` with an active, enabled Handler; and a call of `call(handler)` on every such
    // handler of `target` itself, each guarded (an exception is logged). Answers whether
    // `target` had one.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* from);
    template <class Handler, class Call>
    static bool ExecuteOn(SceneObject& target, Call&& call);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { ProcessInput(); }

private:
    struct Pointer
    {
        PointerEventData data;
        std::vector<Ref<SceneObject>> hovered;  // the hit object and its ancestors
        bool down = false;
    };
    struct QueuedInput
    {
        enum class Kind
        {
            Pointer,
            Text,
            Key,
            Scroll,
        } kind = Kind::Pointer;
        PointerEvent pointer;
        std::string text;
        UIKey key = UIKey::Submit;
        float scroll = 0;
    };

    Pointer& GetPointer(int id);
    void HandlePointer(const PointerEvent& event);
    void Press(Pointer& pointer, const PointerEvent& event);
    void Move(Pointer& pointer, const PointerEvent& event);
    void Release(Pointer& pointer, const PointerEvent& event);
    SceneObject* Hit(PointerEventData& data);
    void UpdateHover(Pointer& pointer, SceneObject* over);
    void HandleText(const QueuedInput& input);
    void HandleScroll(const QueuedInput& input);

    template <class Handler, class Call>
    void Execute(SceneObject* target, bool needsInteraction, Call&& call);

    UIRaycaster m_Raycaster;
    std::vector<RaycastResult> m_Hits;        // the input handling's own raycasts
    std::vector<RaycastResult> m_PublicHits;  // RaycastAll's answer
    std::vector<QueuedInput> m_Queue;
    std::vector<QueuedInput> m_Handling;
    std::vector<Pointer> m_Pointers;
    std::vector<SceneObject*> m_Chain;
    Ref<SceneObject> m_Selected;
    bool m_ChangingSelection = false;
    bool m_Processing = false;
    bool m_DropPointers = false;
    float m_DragThreshold = kDefaultDragThreshold;
};

template <class Handler>
SceneObject* EventSystem::FindHandler(SceneObject* from)
{
    for (SceneObject* o = from; o; o = o->GetParent())
        for (const auto& c : o->GetComponents())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
                return o;
    return nullptr;
}

template <class Handler, class Call>
bool EventSystem::ExecuteOn(SceneObject& target, Call&& call)
{
    if (!target.IsActiveInHierarchy())
        return false;
    // Components added by a handler do not get this event; removal is deferred, so indices hold.
    const auto& components = target.GetComponents();
    const std::size_t count = components.size();
    bool found = false;
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* c = components[i].get();
        if (!c->IsActiveAndEnabled())
            continue;
        if (auto* handler = dynamic_cast<Handler*>(c))
        {
            found = true;
            target.GetWorld().Guarded("UI event", [&] { call(*handler); });
        }
    }
    return found;
}

}  // namespace Engine
