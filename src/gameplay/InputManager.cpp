/*
 * Each frame Update reads the pointer position and the clock once, then takes one branch for the
 * primary button or the escape key and invokes the matching events. IsDoubleClick records the
 * place and time of a press, and IsDrag later measures the held or released pointer against that
 * record. The polling accessors read the same engine input, but give empty answers while the
 * component is disabled.
 */
#include "gameplay/InputManager.h"

#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

namespace Mirova
{

std::span<const Engine::Touch> InputManager::touchs() const
{
    if (!IsEnabled())
        return {};
    return GetWorld().GetInput().GetTouches();
}

float InputManager::mouseScrollWheelAxis() const
{
    return IsEnabled() ? GetWorld().GetInput().GetScrollAxis() : 0.0f;
}

Engine::Vector2 InputManager::mousePosition()
{
    if (!IsEnabled())
    {
        mClickPosition = {};
        return {};
    }
    return GetWorld().GetInput().GetMousePosition();
}

bool InputManager::GetKeyDown(Engine::KeyCode code) const
{
    return IsEnabled() && GetWorld().GetInput().GetKeyDown(code);
}

bool InputManager::GetKey(Engine::KeyCode code) const
{
    return IsEnabled() && GetWorld().GetInput().GetKey(code);
}

bool InputManager::GetKeyUp(Engine::KeyCode code) const
{
    return IsEnabled() && GetWorld().GetInput().GetKeyUp(code);
}

Engine::Vector2 InputManager::GetMoveDelta() const
{
    const auto touches = touchs();
    return touches.empty() ? Engine::Vector2{} : touches.front().deltaPosition;
}

bool InputManager::IsDoubleClick(Engine::Vector2 position, double now)
{
    const float distance = Engine::Vector2::Distance(mClickPosition, position);
    const bool quick = now - mPreClickTime < DOUBLE_CLICK_GAP;
    const bool isDouble = quick && distance < DOUBLE_CLICK_DISTANCE;
    // Presses at 10.0 s and 10.2 s make a double click and store 0, so a press at 10.3 s sees a
    // gap of 10.3 s and counts as plain. IsDrag reads the same time, so holding the second press
    // does not start a drag either.
    mPreClickTime = isDouble ? 0 : now;
    mClickPosition = position;
    return isDouble;
}

bool InputManager::IsDrag(Engine::Vector2 position, double now, Engine::Vector2& direction) const
{
    const Engine::Vector2 offset = position - mClickPosition;
    const float distance = offset.Magnitude();
    if (now - mPreClickTime >= DOUBLE_CLICK_GAP || distance <= DRAG_DISTANCE)
        return false;
    // A press at (100, 100) with the pointer at (160, 180) gives an offset of (60, 80), a distance
    // of 100 and a direction of (0.6, 0.8).
    direction = offset / distance;  // distance > DRAG_DISTANCE > 0
    return true;
}

void InputManager::Update()
{
    Engine::World& world = GetWorld();
    const Engine::Input& input = world.GetInput();
    const Engine::Vector2 position = input.GetMousePosition();
    const double now = world.GetTime().realtimeSinceStartup;
    // Taken before any handler runs, so one that throws cannot skew the next frame's movement.
    const Engine::Vector2 previous = mPreMousePosition;
    mPreMousePosition = position;

    constexpr int primary = Engine::Input::kPrimaryButton;
    Engine::Vector2 direction;
    if (input.GetMouseButtonDown(primary))
    {
        mIsDraging = false;
        if (IsDoubleClick(position, now))
        {
            doubleClick.Invoke();
        }
        else
        {
            // Only a plain press is checked against the UI. Without an event system it counts as
            // being off the UI.
            Engine::EventSystem* events = Engine::EventSystem::GetCurrent(world);
            if (!events || !events->IsPointerOverUI(position))
                mouseDown.Invoke();
        }
    }
    else if (input.GetMouseButton(primary))
    {
        if (mIsDraging)
        {
            // The time limit no longer matters once the drag has begun. The frame that starts it
            // raises mouseDragStart only, so movement is reported from the next held frame.
            mouseDrag.Invoke(position - previous);
        }
        else if (IsDrag(position, now, direction))
        {
            mIsDraging = true;
            mouseDragStart.Invoke();
        }
        mouseHover.Invoke();
    }
    else if (input.GetMouseButtonUp(primary))
    {
        mIsDraging = false;
        // The test runs afresh against the recorded press, whatever mIsDraging was, so a drag
        // released after the time limit raises mouseUp without mouseSlide.
        if (IsDrag(position, now, direction))
            mouseSlide.Invoke(direction);
        mouseUp.Invoke();
    }
    else if (input.GetKeyDown(Engine::KeyCode::Escape))
    {
        escapeClick.Invoke();
    }
}

}  // namespace Mirova
