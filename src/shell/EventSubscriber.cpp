// EventSubscriber: recording, subscription on the notification pool and the fixed error messages.
#include "shell/EventSubscriber.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Mirova
{

// With events given, the subscriber is bound to that pool from the start; with null, Events()
// looks one up at the first Subscribe.
std::unique_ptr<EventSubscriber> EventSubscriber::Create(const void* owner, Framework::EventComponent* events)
{
    std::unique_ptr<EventSubscriber> subscriber(Framework::ReferencePool::Acquire<EventSubscriber>());
    subscriber->m_Owner = owner;
    if (events)
    {
        subscriber->m_Events.Reset(events);
        // Remembers that a pool was bound, which the handle alone cannot tell once that pool is
        // destroyed.
        subscriber->m_HasEvents = true;
    }
    return subscriber;
}

void EventSubscriber::Release(std::unique_ptr<EventSubscriber> subscriber)
{
    if (!subscriber)
        return;
    // Only warns: the subscriptions are not withdrawn here, so the handlers stay on the
    // notification pool.
    if (subscriber->SubscriptionCount() > 0)
        Engine::Log::Warning(fmt::format(
            "EventSubscriber released with {0} subscription(s) still on the notification pool; call "
            "UnSubscribeAll() before releasing it.",
            subscriber->SubscriptionCount()));
    // Gives up ownership first, since the reference pool takes the object back and the unique_ptr
    // must not delete it as well.
    Framework::ReferencePool::Release(subscriber.release());
}

void EventSubscriber::Subscribe(int id, const Framework::EventHandler& handler)
{
    if (!handler)
        throw EventSubscriberError("Event handler is invalid.");
    Framework::EventComponent& events = Events();
    // The pool refuses (and logs) a second subscription of one handler; record only what it took.
    const bool wasSubscribed = events.Check(id, handler);
    events.Subscribe(id, handler);
    // Records the handler only if this call changed the answer from absent to present. One that
    // other code had already put on the pool is not recorded, so UnSubscribeAll leaves it alone
    // and UnSubscribe throws for it.
    if (!wasSubscribed && events.Check(id, handler))
        dicEventHandler.emplace(id, handler);
}

void EventSubscriber::UnSubscribe(int id, const Framework::EventHandler& handler)
{
    // One id may hold several handlers, so the whole range for the id is searched for an equal
    // one.
    auto [first, last] = dicEventHandler.equal_range(id);
    for (auto it = first; it != last; ++it)
    {
        if (it->second == handler)
        {
            Framework::EventHandler removed = it->second;  // `handler` may refer to the erased entry
            dicEventHandler.erase(it);
            // The record is already gone at this point, so a destroyed pool is skipped and the
            // call still succeeds.
            if (Framework::EventComponent* events = m_Events.Get())
                events->Unsubscribe(id, removed);
            // Leaving at once matters: the erase has invalidated the iterator that the loop would
            // advance.
            return;
        }
    }
    throw EventSubscriberError(fmt::format("Event '{0}' not exists specified handler.", id));
}

void EventSubscriber::UnSubscribeAll()
{
    // A pool that is gone took its subscriptions with it.
    if (Framework::EventComponent* events = m_Events.Get())
        for (const auto& [id, handler] : dicEventHandler)
            events->Unsubscribe(id, handler);
    dicEventHandler.clear();
}

// Resets the object for its next use without touching the notification pool, so UnSubscribeAll has
// to come first while the records still exist.
void EventSubscriber::Clear()
{
    dicEventHandler.clear();
    m_Owner = nullptr;
    m_Events.Reset();
    m_HasEvents = false;
}

Framework::EventComponent& EventSubscriber::Events()
{
    // Looks for the pool only while none was ever bound. A failed lookup leaves the flag false and
    // is tried again on the next call; after a success the flag stays set, so a destroyed pool
    // raises an error instead of being silently swapped for another.
    if (!m_HasEvents)
    {
        m_Events.Reset(Framework::FrameworkComponent::Get<Framework::EventComponent>());
        m_HasEvents = static_cast<bool>(m_Events);
    }
    Framework::EventComponent* events = m_Events.Get();
    if (!events)
        throw EventSubscriberError(m_HasEvents
                                       ? "EventSubscriber: its notification pool was destroyed."
                                       : "EventSubscriber: no notification pool (EventComponent) is in "
                                         "service; create one or pass it to Create().");
    return *events;
}

}  // namespace Mirova
