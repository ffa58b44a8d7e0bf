// INotificationSubscriptions: what the game asks of the platform's notification pool (the
// framework's load, scene and UI-form notifications) to subscribe and unsubscribe handlers.
#pragma once

#include <any>

#include "platform/engine/Delegate.h"

namespace Mirova
{

// A handler receives the notification id and the notification's argument record.
using NotificationHandler = Engine::Delegate<void(int id, const std::any& args)>;

class INotificationSubscriptions
{
public:
    virtual ~INotificationSubscriptions() = default;
    virtual void Subscribe(int id, const NotificationHandler& handler) = 0;
    // Removes one subscription equal to (id, handler); nothing when there is none.
    virtual void Unsubscribe(int id, const NotificationHandler& handler) = 0;
};

}  // namespace Mirova
