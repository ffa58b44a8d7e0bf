// The listener list of a widget event (Button.onClick, Toggle.onValueChanged, ...): listeners
// are Engine::Delegates, so the one who added a callback can remove it again with an equal copy.
// Header-only; depends on Delegate.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/Delegate.h"

namespace Engine
{

template <typename... Args>
class UIEvent
{
public:
    using Listener = Delegate<void(Args...)>;

    // Empty delegates are ignored. The same listener may be added twice and is then called twice.
    void AddListener(Listener listener)
    {
        if (listener)
            m_Listeners.push_back(std::move(listener));
    }
    // Removes every copy equal to `listener`.
    void RemoveListener(const Listener& listener) { std::erase(m_Listeners, listener); }
    void RemoveAllListeners() { m_Listeners.clear(); }
    std::size_t GetListenerCount() const { return m_Listeners.size(); }
    bool HasListener(const Listener& listener) const
    {
        return std::find(m_Listeners.begin(), m_Listeners.end(), listener) != m_Listeners.end();
    }

    // Calls the listeners present when the call starts, in the order they were added; listeners
    // added or removed meanwhile take effect from the next call. An exception from a listener
    // ends the call (the event system logs it).
    void Invoke(Args... args) const
    {
        if (m_Listeners.empty())
            return;
        const std::vector<Listener> snapshot = m_Listeners;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Listener> m_Listeners;
};

}  // namespace Engine
