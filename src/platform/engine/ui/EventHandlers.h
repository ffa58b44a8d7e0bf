// What a component implements to receive UI input from the EventSystem, and the pointer record
// it is handed. A handler is found from the hit object upwards: the nearest object with an
// active, enabled component implementing the interface gets the event (every such component
// on that object, in component order). Depends on Object.h (Ref) and RaycastResult.h.
#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RaycastResult.h"

namespace Engine
{

class EventSystem;
class SceneObject;

// Keys a focused text field understands.
enum class UIKey
{
    Backspace,
    Submit,  // Enter
    Cancel,  // Escape: restores the text the field had when it got focus
};

// The state of one pointer, kept by the EventSystem from press to release. Positions are
// screen pixels with the origin at the bottom-left. Pointer ids below 0 are mouse buttons'
// pointers (hover survives release); ids from 0 are touches (hover ends with the release).
struct PointerEventData
{
    int pointerId = -1;
    int button = 0;  // 0 is the primary button; touches are always 0
    Vector2 position;
    Vector2 delta;  // since the previous event of this pointer
    Vector2 pressPosition;
    Ref<SceneObject> pointerEnter;     // the object under the pointer
    Ref<SceneObject> pointerPress;     // the object whose handler took the press
    Ref<SceneObject> rawPointerPress;  // the object hit by the press
    Ref<SceneObject> pointerDrag;      // the object whose handler takes the drag
    RaycastResult pointerCurrentRaycast;
    bool eligibleForClick = false;  // cleared once the pointer moves past the drag threshold
    bool dragging = false;
    // An IInitializePotentialDragHandler may clear it to start dragging on the first move.
    bool useDragThreshold = true;
    // Wheel steps of a scroll event (positive: away from the user); zero otherwise.
    Vector2 scrollDelta;
    EventSystem* eventSystem = nullptr;

    bool IsTouch() const { return pointerId >= 0; }
};

class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Sent when press and release found the same handler and the pointer never moved past the
// drag threshold in between.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent on press to the object that would take a drag (a scroll view stops its inertia here).
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Implementing this interface is what makes an object a drag target.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// A wheel turned over the object (a scroll view moves its content).
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Text typed while the object is selected (InputField).
class ITextInputHandler
{
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(UIKey key) = 0;
};

}  // namespace Engine
