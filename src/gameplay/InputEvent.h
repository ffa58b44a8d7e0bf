// InputEvent<Args...>: one event of InputManager (mouseDown, escapeClick, mouseDrag, ...).
// Anyone may add and remove handlers; only InputManager raises it. Handlers are
// Engine::Delegates, so whoever added one removes it with an equal copy (for example a second
// Delegate::Bind of the same object and method). Header-only; depends on Delegate.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/Delegate.h"

namespace Mirova
{

class InputManager;

template <typename... Args>
class InputEvent
{
public:
    using Handler = Engine::Delegate<void(Args...)>;

    // Empty handlers are ignored; one handler added twice is called twice.
    void AddListener(Handler handler)
    {
        if (handler)
            m_Handlers.push_back(std::move(handler));
    }
    // Removes every copy equal to `handler`.
    void RemoveListener(const Handler& handler) { std::erase(m_Handlers, handler); }
    std::size_t GetListenerCount() const { return m_Handlers.size(); }
    bool HasListener(const Handler& handler) const
    {
        return std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end();
    }

private:
    friend class InputManager;

    // Calls the handlers present when the call starts, in the order they were added; changes
    // made meanwhile count from the next call. An exception from a handler ends the call.
    void Invoke(Args... args) const
    {
        if (m_Handlers.empty())
            return;
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& handler : snapshot)
            handler(args...);
    }

    std::vector<Handler> m_Handlers;
};

}  // namespace Mirova
