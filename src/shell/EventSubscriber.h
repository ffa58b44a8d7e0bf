// EventSubscriber: the bookkeeping record of one owner's subscriptions to the framework's
// notification pool (EventComponent), so they can all be dropped at once. A record of the
// framework's reference pool.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/engine/Object.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"

namespace Mirova
{

// A misuse of an EventSubscriber (missing handler, unknown pair, no notification pool).
class EventSubscriberError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

class EventSubscriber final : public Framework::IReference
{
public:
    // Takes a record from the reference pool, owned by `owner`. It subscribes on `events`, or,
    // when none is given, on the notification pool in service at its first subscription; it
    // stays with that pool until it is released.
    static std::unique_ptr<EventSubscriber> Create(const void* owner,
                                                   Framework::EventComponent* events = nullptr);
    // Clears the record and returns it to the reference pool; subscriptions still recorded are
    // forgotten without being unsubscribed (logged: call UnSubscribeAll first). A record that is
    // dropped without Release is simply freed.
    static void Release(std::unique_ptr<EventSubscriber> subscriber);

    // Throws EventSubscriberError "Event handler is invalid." for an empty handler. A pair the
    // pool refuses (already subscribed there) is not recorded.
    void Subscribe(int id, const Framework::EventHandler& handler);
    // Throws EventSubscriberError "Event '<id>' not exists specified handler." when the pair is
    // not recorded.
    void UnSubscribe(int id, const Framework::EventHandler& handler);
    // Unsubscribes every recorded pair, then forgets them; pairs of a pool that is gone are
    // only forgotten.
    void UnSubscribeAll();
    // Forgets every pair, the owner and the pool, without touching the pool.
    void Clear() override;

    const void* Owner() const { return m_Owner; }
    std::size_t SubscriptionCount() const { return dicEventHandler.size(); }

private:
    Framework::EventComponent& Events();

    const void* m_Owner = nullptr;
    Engine::Ref<Framework::EventComponent> m_Events;
    bool m_HasEvents = false;  // bound to a pool, which may have been destroyed since
    std::multimap<int, Framework::EventHandler> dicEventHandler;
};

}  // namespace Mirova
