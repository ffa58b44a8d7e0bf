// InputManager: turns the primary button and the back key into game events. Only the back-key
// (escape) subscription the procedures make exists yet; watching the pointer and raising the
// events arrives with the touch-input work, so no handler is called so far.
#pragma once

#include <functional>
#include <map>

#include "platform/engine/Component.h"
#include "util/ComponentSingleton.h"

namespace Mirova
{

class InputManager final : public Engine::Component, public ComponentSingleton<InputManager>
{
    MIROVA_COMPONENT(InputManager)

public:
    // Called at launch; nothing to set up.
    void Init() {}

    // Answers an id for RemoveEscapeClick.
    int AddEscapeClick(std::function<void()> handler);
    void RemoveEscapeClick(int id);
    std::size_t EscapeClickHandlerCount() const { return m_EscapeClick.size(); }

private:
    std::map<int, std::function<void()>> m_EscapeClick;
    int m_NextId = 1;
};

}  // namespace Mirova
