// EventSubscriber: recording, platform subscription and the fixed error messages.
#include "shell/EventSubscriber.h"

#include <utility>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "shell/RecordPool.h"

namespace Mirova
{

std::unique_ptr<EventSubscriber> EventSubscriber::Create(const void* owner,
                                                         INotificationSubscriptions& notifications)
{
    std::unique_ptr<EventSubscriber> subscriber = RecordPool<EventSubscriber>().Get();
    subscriber->m_Owner = owner;
    subscriber->m_Notifications = &notifications;
    return subscriber;
}

void EventSubscriber::Release(std::unique_ptr<EventSubscriber> subscriber)
{
    if (subscriber && subscriber->SubscriptionCount() > 0)
        Engine::Log::Warning(fmt::format(
            "EventSubscriber released with {0} subscription(s) still on the notification pool; call "
            "UnSubscribeAll() before releasing it.",
            subscriber->SubscriptionCount()));
    RecordPool<EventSubscriber>().Release(std::move(subscriber));
}

void EventSubscriber::Subscribe(int id, const NotificationHandler& handler)
{
    if (!handler)
        throw EventSubscriberError("Event handler is invalid.");
    INotificationSubscriptions& notifications = Notifications();
    dicEventHandler.emplace(id, handler);
    notifications.Subscribe(id, handler);
}

void EventSubscriber::UnSubscribe(int id, const NotificationHandler& handler)
{
    auto [first, last] = dicEventHandler.equal_range(id);
    for (auto it = first; it != last; ++it)
    {
        if (it->second == handler)
        {
            INotificationSubscriptions& notifications = Notifications();
            NotificationHandler removed = it->second;  // `handler` may refer to the erased entry
            dicEventHandler.erase(it);
            notifications.Unsubscribe(id, removed);
            return;
        }
    }
    throw EventSubscriberError(fmt::format("Event '{0}' not exists specified handler.", id));
}

void EventSubscriber::UnSubscribeAll()
{
    if (dicEventHandler.empty())
        return;
    INotificationSubscriptions& notifications = Notifications();
    for (const auto& [id, handler] : dicEventHandler)
        notifications.Unsubscribe(id, handler);
    dicEventHandler.clear();
}

void EventSubscriber::Clear()
{
    dicEventHandler.clear();
    m_Owner = nullptr;
    m_Notifications = nullptr;
}

INotificationSubscriptions& EventSubscriber::Notifications() const
{
    if (m_Notifications == nullptr)
        throw EventSubscriberError(
            "Event subscriber is not attached to a notification pool; take it from Create().");
    return *m_Notifications;
}

}  // namespace Mirova
