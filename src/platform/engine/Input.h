// Pointer, touch, key and scroll input as the game sees it each frame. A front end (the window,
// a phone host, the console, a test) injects what the device did; the world samples the queue
// once per frame at its input step, so an injection becomes visible in the next frame's state,
// as on a real device. One pointer stands for the mouse and the first finger alike: while its
// primary button is down it is also touch 0 (began, moved or stationary, ended).
// Sampling hands the primary pointer's presses, moves and releases, the typed text and the
// text-editing keys on to the world's EventSystem (when there is one), so the UI and the game
// see one stream of input. At most one change of each button and key is applied per frame; a
// press and release injected between two frames show in two consecutive frames.
// Depends on Math; the forwarding reaches ui/EventSystem.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine
{

class EventSystem;
class World;

// Keys the game and its front ends name. The Android back key is reported as Escape.
enum class KeyCode : std::uint8_t
{
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count,
};

// "Escape", "A", "F1", "Alpha0", ...; "" for None and out-of-range values.
std::string_view GetKeyName(KeyCode key);
// The key of a name, letter case ignored; "Back" (the Android back key) is Escape. None when unknown.
KeyCode KeyCodeFromName(std::string_view name);

enum class TouchPhase : std::uint8_t
{
    Began,
    Moved,
    Stationary,
    Ended,
};

struct Touch
{
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame (zero in the frame it began)
    TouchPhase phase = TouchPhase::Began;
};

class Input
{
public:
    static constexpr int kButtonCount = 3;  // 0 primary, 1 secondary, 2 middle
    static constexpr int kPrimaryButton = 0;

    explicit Input(World& world);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Injection, for front ends and tests; takes effect at the next sampling. Positions are
    // screen pixels with the origin at the bottom-left. A press of a held button, a release of
    // a button that is up and unknown buttons or keys only move the pointer or are ignored.
    void InjectPointerDown(Vector2 position, int button = kPrimaryButton);
    void InjectPointerMove(Vector2 position);
    void InjectPointerUp(Vector2 position, int button = kPrimaryButton);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    // Scroll-wheel steps, summed until the next sampling (positive: away from the user).
    void InjectScroll(float delta);
    // Typed text (UTF-8), for the selected text field.
    void InjectText(std::string_view utf8);
    // Injected input the samplings have not taken yet (a press and release wait a frame apart).
    bool HasPendingInput() const { return !m_Queue.empty(); }
    // A surface drawn above the game that owns some keys while it shows (a phone's full-screen
    // ad takes the back key): a key press it holds at sampling time never reaches the game or the
    // UI. Empty: none.
    using KeyHolder = std::function<bool(KeyCode)>;
    void SetKeyHolder(KeyHolder holder) { m_KeyHolder = std::move(holder); }

    // Called by the world once per frame, at its input step.
    void Sample();

    // The frame's state.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 GetMousePosition() const { return m_Position; }
    int GetTouchCount() const { return static_cast<int>(m_Touches.size()); }
    // Touch `index` (0 .. GetTouchCount() - 1); a default touch out of range.
    Touch GetTouch(int index) const;
    std::span<const Touch> GetTouches() const { return m_Touches; }
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // The scroll injected before this frame's sampling.
    float GetScrollAxis() const { return m_Scroll; }

private:
    struct Event
    {
        enum class Kind : std::uint8_t
        {
            Down,
            Move,
            Up,
            KeyDown,
            KeyUp,
            Scroll,
            Text,
        } kind = Kind::Move;
        Vector2 position;
        int button = 0;
        KeyCode key = KeyCode::None;
        float scroll = 0;
        std::string text;
    };
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

    // Applies one event to the new frame's state and hands it on to `ui` (may be null); false
    // when it must wait for the next frame.
    bool Apply(const Event& event, EventSystem* ui);

    World& m_World;
    std::vector<Event> m_Queue;
    KeyHolder m_KeyHolder;
    Vector2 m_Position;
    Vector2 m_TouchPreviousPosition;
    std::array<bool, kButtonCount> m_Held{};
    std::array<bool, kButtonCount> m_Down{};
    std::array<bool, kButtonCount> m_Up{};
    std::array<bool, kKeyCount> m_KeyHeld{};
    std::array<bool, kKeyCount> m_KeyDown{};
    std::array<bool, kKeyCount> m_KeyUp{};
    std::vector<Touch> m_Touches;
    float m_Scroll = 0;
};

}  // namespace Engine
