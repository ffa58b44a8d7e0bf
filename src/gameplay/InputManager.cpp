#include "gameplay/InputManager.h"

#include <utility>

namespace Mirova
{

int InputManager::AddEscapeClick(std::function<void()> handler)
{
    const int id = m_NextId++;
    m_EscapeClick.emplace(id, std::move(handler));
    return id;
}

void InputManager::RemoveEscapeClick(int id)
{
    m_EscapeClick.erase(id);
}

}  // namespace Mirova
