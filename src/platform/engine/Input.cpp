/*
 * Turns a queue of injected device events into the state that the getters answer for one frame.
 * The Inject methods only append to m_Queue; nothing visible changes until Sample clears the
 * one-frame flags and feeds events in order to Apply. Apply updates the position, held and edge
 * arrays, forwards to the EventSystem, and can refuse an event, which then stays queued with
 * everything behind it. Touch 0 is derived last, from the button state that results.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

namespace Engine
{
namespace
{
// Indexed by the numeric value of KeyCode, so the order must follow the enum: Alpha0 is value 11
// and entry 11. The assertion below checks only the count; two swapped names would still compile.
constexpr std::string_view kKeyNames[] = {
    "",        "Backspace", "Tab",       "Return",     "Escape",     "Space",       "Delete",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",  "Alpha4",    "Alpha5",    "Alpha6",     "Alpha7",     "Alpha8",      "Alpha9",
    "A",       "B",         "C",         "D",          "E",          "F",           "G",
    "H",       "I",         "J",         "K",          "L",          "M",           "N",
    "O",       "P",         "Q",         "R",          "S",          "T",           "U",
    "V",       "W",         "X",         "Y",          "Z",          "F1",          "F2",
    "F3",      "F4",        "F5",        "F6",         "F7",         "F8",          "F9",
    "F10",     "F11",       "F12",       "LeftShift",  "RightShift", "LeftControl", "RightControl",
    "LeftAlt", "RightAlt",
};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(KeyCode::Count), "one name per key");

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  // std::tolower is undefined for negative values
                                                  // other than EOF, so bytes above 127 in a name go
                                                  // through unsigned char first.
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

bool ValidButton(int button)
{
    return button >= 0 && button < Input::kButtonCount;
}

std::size_t KeyIndex(KeyCode key)
{
    return static_cast<std::size_t>(key);
}

bool ValidKey(KeyCode key)
{
    // Guards the key arrays, which have KeyCode::Count entries; a value cast from an outside
    // number can lie beyond them.
    return key != KeyCode::None && KeyIndex(key) < KeyIndex(KeyCode::Count);
}

// The key a focused text field reacts to, if any.
bool ToUIKey(KeyCode key, UIKey& out)
{
    switch (key)
    {
        case KeyCode::Backspace:
            out = UIKey::Backspace;
            return true;
        case KeyCode::Return:
            out = UIKey::Submit;
            return true;
        case KeyCode::Escape:
            out = UIKey::Cancel;
            return true;
        default:
            return false;
    }
}

void SendPointer(EventSystem* ui, Vector2 position, PointerEventType type)
{
    // Without an EventSystem the event is simply not forwarded; the game-side state is kept either
    // way.
    if (ui)
        ui->InjectPointer({EventSystem::kMousePointerId, position, type, Input::kPrimaryButton});
}
}  // namespace

std::string_view GetKeyName(KeyCode key)
{
    return KeyIndex(key) < std::size(kKeyNames) ? kKeyNames[KeyIndex(key)] : std::string_view{};
}

KeyCode KeyCodeFromName(std::string_view name)
{
    if (name.empty())
        return KeyCode::None;
    // An alias outside the table. It cannot catch "Backspace", because SameName compares whole
    // names.
    if (SameName(name, "Back"))
        return KeyCode::Escape;
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (SameName(name, kKeyNames[i]))
            return static_cast<KeyCode>(i);
    return KeyCode::None;
}

Input::Input(World& world) : m_World(world) {}

void Input::InjectPointerDown(Vector2 position, int button)
{
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::Down;
    e.position = position;
    e.button = button;
}

void Input::InjectPointerMove(Vector2 position)
{
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::Move;
    e.position = position;
}

void Input::InjectPointerUp(Vector2 position, int button)
{
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::Up;
    e.position = position;
    e.button = button;
}

void Input::InjectKeyDown(KeyCode key)
{
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::KeyDown;
    e.key = key;
}

void Input::InjectKeyUp(KeyCode key)
{
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::KeyUp;
    e.key = key;
}

void Input::InjectScroll(float delta)
{
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::Scroll;
    e.scroll = delta;
}

void Input::InjectText(std::string_view utf8)
{
    // Empty text would change nothing, yet would make HasPendingInput answer true until the next
    // Sample.
    if (utf8.empty())
        return;
    Event& e = m_Queue.emplace_back();
    e.kind = Event::Kind::Text;
    e.text.assign(utf8);
}

void Input::Sample()
{
    // Edges and scroll last for one Sample, while m_Held, m_KeyHeld and m_Position carry over.
    m_Down.fill(false);
    m_Up.fill(false);
    m_KeyDown.fill(false);
    m_KeyUp.fill(false);
    m_Scroll = 0;

    EventSystem* ui = EventSystem::GetCurrent(m_World);
    std::size_t taken = 0;
    // Stops at the first refused event rather than skipping it, so input keeps its order. With
    // Down, Up, Move queued, this frame takes Down and the next takes Up and Move.
    while (taken < m_Queue.size() && Apply(m_Queue[taken], ui))
        ++taken;
    m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(taken));

    // The primary pointer as touch 0.
    m_Touches.clear();
    // Both cannot be true, since Apply takes one change per button and frame. A release has
    // already cleared m_Held, so it is tested separately to give the touch its Ended frame.
    const bool pressed = m_Down[kPrimaryButton];
    const bool released = m_Up[kPrimaryButton];
    if (pressed || released || m_Held[kPrimaryButton])
    {
        Touch& touch = m_Touches.emplace_back();
        touch.position = m_Position;
        // A pointer that jumps to a new place and presses there reports no movement. Later frames
        // measure from the last Sample: (100, 50) to (104, 50) gives (4, 0) and Moved.
        touch.deltaPosition = pressed ? Vector2{} : m_Position - m_TouchPreviousPosition;
        if (pressed)
            touch.phase = TouchPhase::Began;
        else if (released)
            touch.phase = TouchPhase::Ended;
        else
            touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // Stored after the delta is taken, and also without a touch, so that the frame after a press
    // measures from the press position.
    m_TouchPreviousPosition = m_Position;
}

bool Input::Apply(const Event& event, EventSystem* ui)
{
    switch (event.kind)
    {
        case Event::Kind::Down:
        case Event::Kind::Up:
        {
            // Ignored events must answer true: a false would leave them at the head of the queue
            // and block all later input.
            if (!ValidButton(event.button))
                return true;
            const auto b = static_cast<std::size_t>(event.button);
            // Tested before anything is changed, so a refused event is retried whole, its position
            // included.
            if (m_Down[b] || m_Up[b])
                return false;  // this button already changed in this frame
            const bool down = event.kind == Event::Kind::Down;
            const bool moved = event.position != m_Position;
            m_Position = event.position;
            // A repeated press or release sets no edge flag, so it does not use up the button's
            // one change for this frame.
            if (m_Held[b] == down)  // nothing to change: only the pointer moves
            {
                if (moved)
                    SendPointer(ui, m_Position, PointerEventType::Moved);
                return true;
            }
            m_Held[b] = down;
            (down ? m_Down : m_Up)[b] = true;
            // The UI gets presses and releases of the primary button only; the other buttons reach
            // it as pointer movement.
            if (event.button == kPrimaryButton)
                SendPointer(ui, m_Position, down ? PointerEventType::Pressed : PointerEventType::Released);
            else if (moved)
                SendPointer(ui, m_Position, PointerEventType::Moved);
            return true;
        }
        case Event::Kind::Move:
            if (event.position != m_Position)
            {
                m_Position = event.position;
                SendPointer(ui, m_Position, PointerEventType::Moved);
            }
            return true;
        case Event::Kind::KeyDown:
        case Event::Kind::KeyUp:
        {
            if (!ValidKey(event.key))
                return true;
            const std::size_t k = KeyIndex(event.key);
            // Also holds back a repeat that follows the first press in the same frame. Repeats of
            // a key held since earlier set no edge, so several can pass in one Sample.
            if (m_KeyDown[k] || m_KeyUp[k])
                return false;
            const bool down = event.kind == Event::Kind::KeyDown;
            // Only presses are withheld. A release still passes, so a key held before the holder
            // took it does not stay down; the release of a withheld press finds the key up and
            // changes nothing.
            if (down && m_KeyHolder && m_KeyHolder(event.key))
                return true;
            UIKey uiKey{};
            // A down of a held key is the keyboard's repeat: text fields get it again.
            if (down && ui && ToUIKey(event.key, uiKey))
                ui->InjectKey(uiKey);
            // Keeps GetKeyDown true only for the first press, although the repeat has already gone
            // to the UI above.
            if (m_KeyHeld[k] == down)
                return true;
            m_KeyHeld[k] = down;
            (down ? m_KeyDown : m_KeyUp)[k] = true;
            return true;
        }
        case Event::Kind::Scroll:
            // The game reads the sum (1 and 0.5 give 1.5), while the UI gets each step at the
            // position the pointer had at that point in the queue.
            m_Scroll += event.scroll;
            if (ui)
                ui->InjectScroll(m_Position, event.scroll);
            return true;
        // Text is not kept for the game; without an EventSystem it is consumed and dropped.
        case Event::Kind::Text:
            if (ui)
                ui->InjectText(event.text);
            return true;
    }
    return true;
}

bool Input::GetMouseButtonDown(int button) const
{
    return ValidButton(button) && m_Down[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButton(int button) const
{
    return ValidButton(button) && m_Held[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) const
{
    return ValidButton(button) && m_Up[static_cast<std::size_t>(button)];
}

Touch Input::GetTouch(int index) const
{
    // The default touch has phase Began, so callers must go by GetTouchCount, not by the phase, to
    // know whether a touch exists.
    return index >= 0 && index < GetTouchCount() ? m_Touches[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::GetKeyDown(KeyCode key) const
{
    return ValidKey(key) && m_KeyDown[KeyIndex(key)];
}

bool Input::GetKey(KeyCode key) const
{
    return ValidKey(key) && m_KeyHeld[KeyIndex(key)];
}

bool Input::GetKeyUp(KeyCode key) const
{
    return ValidKey(key) && m_KeyUp[KeyIndex(key)];
}

}  // namespace Engine
