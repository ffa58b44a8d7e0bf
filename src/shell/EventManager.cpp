// The event bus: registration, matching removal and the re-entrant newest-first dispatch.
#include "shell/EventManager.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace Mirova
{

// Registers a dispatch's position with its list for the length of the walk, exceptions included.
class EventManager::WalkerGuard
{
public:
    WalkerGuard(EventList& list, std::ptrdiff_t* position) : m_List(list), m_Position(position)
    {
        m_List.walkers.push_back(m_Position);
    }
    ~WalkerGuard()
    {
        auto& walkers = m_List.walkers;
        walkers.erase(std::find(walkers.begin(), walkers.end(), m_Position));
    }
    WalkerGuard(const WalkerGuard&) = delete;
    WalkerGuard& operator=(const WalkerGuard&) = delete;

private:
    EventList& m_List;
    std::ptrdiff_t* m_Position;
};

void EventManager::AddEventListener(int eventId, const EventDelegate& eventFunc)
{
    Add(nullptr, eventId, eventFunc);
}

void EventManager::RemoveEventListener(int eventId, const EventDelegate& eventFunc)
{
    Remove(nullptr, eventId, eventFunc);
}

void EventManager::AddUIEventListener(GuiForm* uiGui, int eventId, const EventDelegate& eventFunc)
{
    Add(uiGui, eventId, eventFunc);
}

void EventManager::RemoveUIEventListener(GuiForm* uiGui, int eventId, const EventDelegate& eventFunc)
{
    Remove(uiGui, eventId, eventFunc);
}

void EventManager::Add(GuiForm* uiGui, int eventId, const EventDelegate& eventFunc)
{
    if (!eventFunc)
    {
        Engine::Log::Warning("EventManager: an empty listener for event " + std::to_string(eventId) +
                             " was not registered.");
        return;
    }
    auto& entities = eventHash[eventId].entities;
    for (const EventEntity& entity : entities)
        if (entity.Matches(uiGui, eventFunc))
            return;
    entities.push_back(EventEntity{eventFunc, uiGui});
}

void EventManager::Remove(const GuiForm* uiGui, int eventId, const EventDelegate& eventFunc)
{
    auto found = eventHash.find(eventId);
    if (found == eventHash.end())
        return;
    EventList& list = found->second;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list.entities.size()) - 1; i >= 0; --i)
    {
        if (!list.entities[i].Matches(uiGui, eventFunc))
            continue;
        list.entities.erase(list.entities.begin() + i);
        // A registration below a walker's position has not been called yet; everything under it
        // moves down one slot, so the walker follows, and no one is skipped or called twice.
        for (std::ptrdiff_t* position : list.walkers)
            if (i < *position)
                --*position;
        return;
    }
}

void EventManager::NotifyEvent(int eventId, const EventArgs& args)
{
    auto found = eventHash.find(eventId);
    if (found == eventHash.end())
        return;
    EventList& list = found->second;
    std::ptrdiff_t position = static_cast<std::ptrdiff_t>(list.entities.size()) - 1;
    WalkerGuard guard(list, &position);
    for (; position >= 0; --position)
    {
        if (position >= static_cast<std::ptrdiff_t>(list.entities.size()))
            continue;
        // A copy: the listener may remove its own registration while it runs.
        EventDelegate func = list.entities[position].func;
        if (func)
            func(args);
    }
}

bool EventManager::HasEventList(int eventId) const
{
    return eventHash.contains(eventId);
}

std::size_t EventManager::ListenerCount(int eventId) const
{
    auto found = eventHash.find(eventId);
    return found == eventHash.end() ? 0 : found->second.entities.size();
}

}  // namespace Mirova
