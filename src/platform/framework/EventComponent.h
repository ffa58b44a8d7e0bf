// The notification pool: handlers subscribe to numeric notification ids; Fire queues the
// arguments and delivers them on the main loop in a later frame, FireNow delivers at once.
// Argument records come from the reference pool and go back to it after delivery.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/GameEventArgs.h"

namespace Framework
{

using EventHandler = Engine::Delegate<void(const void* sender, const GameEventArgs& e)>;

class EventComponent final : public FrameworkComponent
{
    MIROVA_COMPONENT(EventComponent)

public:
    ~EventComponent() override;

    // A handler is registered once per id; a second subscription is refused with an error line.
    void Subscribe(int id, const EventHandler& handler);
    // Unsubscribing what is not subscribed is refused with an error line.
    void Unsubscribe(int id, const EventHandler& handler);
    bool Check(int id, const EventHandler& handler) const;
    int Count(int id) const;
    // Called for notifications nobody subscribed to.
    void SetDefaultHandler(EventHandler handler) { m_DefaultHandler = std::move(handler); }

    // Takes ownership of `e` (a record from the reference pool) and delivers it in a later frame.
    void Fire(const void* sender, GameEventArgs* e);
    // Delivers `e` now, then returns it to the reference pool.
    void FireNow(const void* sender, GameEventArgs* e);
    std::size_t GetQueuedCount() const { return m_Queue.size(); }

protected:
    void Update() override;

private:
    struct Queued
    {
        const void* sender;
        GameEventArgs* args;
        std::int64_t frame;
    };
    void Deliver(const void* sender, GameEventArgs& e);

    std::map<int, std::vector<EventHandler>> m_Handlers;
    std::vector<Queued> m_Queue;
    EventHandler m_DefaultHandler;
};

}  // namespace Framework
