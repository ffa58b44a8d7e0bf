/*
 * Keeps handlers by notification id and hands them argument records, either at once or from a
 * queue emptied by Update. Both ways end in Deliver, which calls the id's handlers in the order
 * they subscribed or falls back to the default handler. A record passed to Fire belongs to this
 * component until it is released after delivery, or by the destructor.
 */
#include "platform/framework/EventComponent.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Framework
{

// Records still queued are given back to the pool without being delivered.
EventComponent::~EventComponent()
{
    for (Queued& q : m_Queue)
        ReferencePool::Release(q.args);
}

void EventComponent::Subscribe(int id, const EventHandler& handler)
{
    if (!handler)
    {
        Engine::Log::Error("Event handler is invalid.");
        return;
    }
    if (Check(id, handler))
    {
        Engine::Log::Error("Event '" + std::to_string(id) + "' not allow duplicate handler.");
        return;
    }
    m_Handlers[id].push_back(handler);
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler)
{
    auto it = m_Handlers.find(id);
    if (it != m_Handlers.end())
    {
        auto& list = it->second;
        auto found = std::find(list.begin(), list.end(), handler);
        if (found != list.end())
        {
            list.erase(found);
            return;
        }
    }
    Engine::Log::Error("Event '" + std::to_string(id) + "' not exists specified handler.");
}

bool EventComponent::Check(int id, const EventHandler& handler) const
{
    auto it = m_Handlers.find(id);
    return it != m_Handlers.end() && std::find(it->second.begin(), it->second.end(), handler) != it->second.end();
}

int EventComponent::Count(int id) const
{
    auto it = m_Handlers.find(id);
    return it == m_Handlers.end() ? 0 : static_cast<int>(it->second.size());
}

void EventComponent::Fire(const void* sender, GameEventArgs* e)
{
    if (!e)
    {
        Engine::Log::Error("Event is invalid.");
        return;
    }
    // The frame number stored here is what Update compares, so the record stays queued for the
    // rest of this frame.
    m_Queue.push_back({sender, e, GetWorld().GetTime().frameCount});
}

// The record is released as soon as the handlers return, so a handler must copy what it wants to
// keep.
void EventComponent::FireNow(const void* sender, GameEventArgs* e)
{
    if (!e)
    {
        Engine::Log::Error("Event is invalid.");
        return;
    }
    Deliver(sender, *e);
    ReferencePool::Release(e);
}

void EventComponent::Update()
{
    // Only what was fired in an earlier frame: a notification never arrives in the frame
    // that fired it, whatever the order of the components' updates.
    const std::int64_t frame = GetWorld().GetTime().frameCount;
    std::vector<Queued> due;
    // A record fired in frame 10 fails 10 < 10 and stays; in frame 11 it passes. The stable
    // partition keeps both groups in the order they were fired.
    auto firstLater = std::stable_partition(m_Queue.begin(), m_Queue.end(),
                                            [frame](const Queued& q) { return q.frame < frame; });
    due.assign(m_Queue.begin(), firstLater);
    // The due records leave the queue before any handler runs, because a handler may call Fire and
    // grow m_Queue during the loop below.
    m_Queue.erase(m_Queue.begin(), firstLater);
    for (std::size_t i = 0; i < due.size(); ++i)
    {
        // A handler's exception must not leak the remaining records.
        try
        {
            Deliver(due[i].sender, *due[i].args);
        }
        catch (...)
        {
            // Starts at i, not i + 1: the record whose handler threw has not been released yet.
            for (std::size_t j = i; j < due.size(); ++j)
                ReferencePool::Release(due[j].args);
            throw;
        }
        ReferencePool::Release(due[i].args);
    }
}

void EventComponent::Deliver(const void* sender, GameEventArgs& e)
{
    auto it = m_Handlers.find(e.GetId());
    // Unsubscribe leaves an empty list behind when the last handler goes, so an empty list counts
    // as no subscribers too.
    if (it == m_Handlers.end() || it->second.empty())
    {
        if (m_DefaultHandler)
            m_DefaultHandler(sender, e);
        return;
    }
    // Handlers may subscribe or unsubscribe while we deliver: walk a copy, and skip any that
    // left in the meantime.
    std::vector<EventHandler> handlers = it->second;
    // A handler subscribed during this delivery is not in the copy and first hears the next
    // notification.
    for (const EventHandler& handler : handlers)
        if (Check(e.GetId(), handler))
            handler(sender, e);
}

}  // namespace Framework
