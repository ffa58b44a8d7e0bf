// InputManager: turns the primary button and the escape (back) key into game events. Each
// frame, the first of these that applies:
//   pressed  -> mIsDraging clears; doubleClick when the press is a double click, else
//               mouseDown unless the pointer is over the UI;
//   held     -> mouseDrag(movement since the last frame) while dragging, else mouseDragStart
//               once the drag test passes; then mouseHover;
//   released -> mIsDraging clears; mouseSlide(direction) when the drag test passes; mouseUp;
//   escape pressed -> escapeClick.
// Double click: within DOUBLE_CLICK_GAP of the previous recorded press and closer than
// DOUBLE_CLICK_DISTANCE to it; a double click resets the timer, so a third press is a plain
// one. Drag test: within DOUBLE_CLICK_GAP of the recorded press and more than DRAG_DISTANCE
// from it; the direction is the normalised vector from the press to the pointer. Times are
// real seconds since start-up (the world's Time). Depends on Engine::Input and the
// EventSystem's raycast.
#pragma once

#include <span>

#include "gameplay/InputEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "util/ComponentSingleton.h"

namespace Mirova
{

class InputManager final : public Engine::Component, public ComponentSingleton<InputManager>
{
    MIROVA_COMPONENT(InputManager)

public:
    static constexpr double DOUBLE_CLICK_GAP = 0.35;               // seconds
    static constexpr float DOUBLE_CLICK_DISTANCE = 20;             // pixels
    static constexpr float DRAG_DISTANCE = 50;                     // pixels
    static constexpr const char* ONCLICK_METHOD_NAME = "OnClick";  // kept for callers; not consulted

    InputEvent<> doubleClick;
    InputEvent<> mouseDown;
    InputEvent<> mouseUp;
    InputEvent<> mouseHover;
    InputEvent<> mouseDragStart;
    InputEvent<> escapeClick;
    InputEvent<Engine::Vector2> mouseDrag;
    InputEvent<Engine::Vector2> mouseSlide;

    // Called at launch; nothing to set up.
    void Init() {}

    // The frame's input; while disabled these answer no touches, 0, zero and false, and
    // reading mousePosition also resets the recorded press position to zero.
    std::span<const Engine::Touch> touchs() const;
    float mouseScrollWheelAxis() const;
    Engine::Vector2 mousePosition();
    bool GetKeyDown(Engine::KeyCode code) const;
    bool GetKey(Engine::KeyCode code) const;
    bool GetKeyUp(Engine::KeyCode code) const;
    // The first touch's movement since the last frame (zero without a touch or while disabled).
    Engine::Vector2 GetMoveDelta() const;

    // Enables or disables the component: disabled, it raises nothing and answers nothing.
    void SetEnable(bool enable) { SetEnabled(enable); }

    bool IsDraging() const { return mIsDraging; }

protected:
    void Update() override;

private:
    // Records the press; answers whether it is a double click.
    bool IsDoubleClick(Engine::Vector2 position, double now);
    // Whether the pointer has left the recorded press far and soon enough; its direction.
    bool IsDrag(Engine::Vector2 position, double now, Engine::Vector2& direction) const;

    Engine::Vector2 mClickPosition;
    double mPreClickTime = 0;
    Engine::Vector2 mPreMousePosition;
    bool mIsDraging = false;
};

}  // namespace Mirova
