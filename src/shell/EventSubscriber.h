// EventSubscriber: the bookkeeping record of one owner's subscriptions to the platform's
// notification pool, so they can all be dropped at once. A pooled record (RecordPool); reaches
// the platform through INotificationSubscriptions.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "shell/INotificationSubscriptions.h"

namespace Mirova
{

// A misuse of an EventSubscriber (missing handler, unknown pair, released record).
class EventSubscriberError : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

class EventSubscriber
{
public:
    // Takes a record from the pool, owned by `owner` and subscribing through `notifications`,
    // which must outlive the record's use.
    static std::unique_ptr<EventSubscriber> Create(const void* owner,
                                                   INotificationSubscriptions& notifications);
    // Clears the record and returns it to the pool; subscriptions still recorded are forgotten
    // without being unsubscribed (call UnSubscribeAll first).
    static void Release(std::unique_ptr<EventSubscriber> subscriber);

    // Throws EventSubscriberError "Event handler is invalid." for an empty handler.
    void Subscribe(int id, const NotificationHandler& handler);
    // Throws EventSubscriberError "Event '<id>' not exists specified handler." when the pair is
    // not recorded.
    void UnSubscribe(int id, const NotificationHandler& handler);
    void UnSubscribeAll();
    // Forgets every pair and the owner, without touching the platform.
    void Clear();

    const void* Owner() const { return m_Owner; }
    std::size_t SubscriptionCount() const { return dicEventHandler.size(); }

private:
    INotificationSubscriptions& Notifications() const;

    const void* m_Owner = nullptr;
    INotificationSubscriptions* m_Notifications = nullptr;
    std::multimap<int, NotificationHandler> dicEventHandler;
};

}  // namespace Mirova
