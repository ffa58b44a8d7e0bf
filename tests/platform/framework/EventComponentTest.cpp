/*
 * Checks the queueing, dispatch and record handling of EventComponent. Records come from
 * ReferencePool, are passed to Fire or FireNow, reach the fixture's OnPing as a copied Delivery,
 * and go back to the pool cleared. The fixture creates the firing component ahead of the event
 * component, so a test can fire from inside a frame before the event pool updates, which is what
 * separates delivery in the same frame from delivery in the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"

using namespace Framework;

namespace
{
// The 45.0 makes this a floating-point division, about 0.022; 1 / 45 would be integer zero.
constexpr double kFrame = 1 / 45.0;
// The error lines expected further down spell these ids out as text, so both places have to change
// together.
constexpr int kPing = 9101;
constexpr int kPong = 9102;

// Arguments of this test's notifications; the id is chosen per record.
class PingEventArgs final : public GameEventArgs
{
public:
    int GetId() const override { return id; }
    // Restores the same values a new record starts with, so a recycled record cannot carry text or
    // user data over to its next use.
    void Clear() override
    {
        id = kPing;
        text.clear();
        userData.reset();
    }

    static PingEventArgs* Create(int id, std::string text, std::any userData = {})
    {
        // A record handed to Fire is released by the event component, so the caller must not
        // release it as well.
        PingEventArgs* args = ReferencePool::Acquire<PingEventArgs>();
        args->id = id;
        args->text = std::move(text);
        args->userData = std::move(userData);
        return args;
    }

    int id = kPing;
    std::string text;
    std::any userData;
};

// Runs `onUpdate` in its Update; made before the pool, it updates before the pool in a frame.
class Firer : public Engine::Component
{
    MIROVA_COMPONENT(Firer)

public:
    std::function<void()> onUpdate;

protected:
    void Update() override
    {
        // The callback stays set and runs again in every later frame, so the tests guard theirs
        // with a flag to fire once.
        if (onUpdate)
            onUpdate();
    }
};

// What one call of OnPing saw, copied by value because the record is cleared after delivery and
// its text would be gone by the time a test looks.
struct Delivery
{
    const void* sender;
    int id;
    std::string text;
    bool userDataIsOwner;
};

class EventPool : public ::testing::Test
{
protected:
    EventPool()
    {
        // Creation order matters: the firer must come first to update before the event component
        // in the same frame.
        firer = world.CreateObject("Firer")->AddComponent<Firer>();
        events = world.CreateObject("Event")->AddComponent<EventComponent>();
    }

    void OnPing(const void* sender, const GameEventArgs& e)
    {
        // The cast is valid because the tests fire nothing but PingEventArgs.
        const auto& args = static_cast<const PingEventArgs&>(e);
        deliveries.push_back({sender, e.GetId(), args.text, IsUserData(args.userData, this)});
    }
    // Builds a new handler on each call. Handlers bound to the same object and method count as
    // equal, which the duplicate test relies on.
    EventHandler Handler() { return EventHandler::Bind(this, &EventPool::OnPing); }

    Engine::World world;
    Firer* firer = nullptr;
    EventComponent* events = nullptr;
    std::vector<Delivery> deliveries;
    // Only its address is used, as the identity of the sender.
    int sender = 0;
};

}  // namespace

TEST_F(EventPool, AFireArrivesInALaterFrameWithItsSenderAndUserData)
{
    events->Subscribe(kPing, Handler());
    world.Tick(kFrame);
    // Fired by a component that updates before the pool in the same frame.
    bool fired = false;
    firer->onUpdate = [&]
    {
        // Inside a test body, this has the type of the generated test class. std::any keeps the
        // exact type, so the pointer is cast to EventPool*, the type OnPing compares with.
        if (!fired)
            events->Fire(&sender, PingEventArgs::Create(kPing, "early", static_cast<EventPool*>(this)));
        fired = true;
    };
    world.Tick(kFrame);
    // The event component updated after the firer in this frame, yet the record is still queued.
    // Delivery waits for the next frame even when the update order would allow it sooner.
    EXPECT_TRUE(deliveries.empty());
    EXPECT_EQ(events->GetQueuedCount(), 1u);

    world.Tick(kFrame);
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].sender, &sender);
    EXPECT_EQ(deliveries[0].text, "early");
    EXPECT_TRUE(deliveries[0].userDataIsOwner);
    EXPECT_EQ(events->GetQueuedCount(), 0u);

    // Fired between frames: also delivered by the next frame only, and once.
    events->Fire(&sender, PingEventArgs::Create(kPing, "between"));
    EXPECT_EQ(deliveries.size(), 1u);
    world.Tick(kFrame);
    // The second tick would expose a record that stayed in the queue and was delivered twice.
    world.Tick(kFrame);
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[1].text, "between");
    EXPECT_FALSE(deliveries[1].userDataIsOwner);
}

TEST_F(EventPool, FireNowDeliversAtOnceToTheHandlersOfItsIdOnly)
{
    events->Subscribe(kPing, Handler());
    // The record goes out under kPong, for which nobody subscribed, so the kPing handler must stay
    // quiet.
    events->FireNow(&sender, PingEventArgs::Create(kPong, "other id"));
    EXPECT_TRUE(deliveries.empty());

    events->FireNow(&sender, PingEventArgs::Create(kPing, "now"));
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].text, "now");
    EXPECT_EQ(deliveries[0].id, kPing);
}

TEST_F(EventPool, DuplicateSubscriptionsAndUnknownUnsubscriptionsAreRefusedWithTheirErrorLines)
{
    Engine::LogCapture capture;
    events->Subscribe(kPing, Handler());
    // The second identical subscription is refused, and so are the removal under an id without
    // that handler and the empty handler. The first subscription survives all three, so the count
    // stays 1.
    events->Subscribe(kPing, Handler());
    events->Unsubscribe(kPong, Handler());
    events->Subscribe(kPing, EventHandler());

    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Event '9101' not allow duplicate handler."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Event '9102' not exists specified handler."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Event handler is invalid."));
    EXPECT_EQ(events->Count(kPing), 1);
    events->FireNow(&sender, PingEventArgs::Create(kPing, "once"));
    EXPECT_EQ(deliveries.size(), 1u);
}

TEST_F(EventPool, AHandlerThatUnsubscribesAnotherDuringDeliveryKeepsItFromBeingCalled)
{
    std::vector<std::string> calls;
    // Kept in named variables because Unsubscribe and Check need the same handler again. It also
    // has to be declared before the first one, whose lambda refers to it.
    EventHandler second = [&](const void*, const GameEventArgs&) { calls.push_back("second"); };
    EventHandler third = [&](const void*, const GameEventArgs&) { calls.push_back("third"); };
    EventHandler first = [&](const void*, const GameEventArgs&)
    {
        calls.push_back("first");
        events->Unsubscribe(kPing, second);
        events->Subscribe(kPing,
                          EventHandler([&](const void*, const GameEventArgs&) { calls.push_back("late"); }));
    };
    events->Subscribe(kPing, first);
    events->Subscribe(kPing, second);
    events->Subscribe(kPing, third);

    events->Fire(&sender, PingEventArgs::Create(kPing, ""));
    world.Tick(kFrame);

    // The handler subscribed during delivery waits for the next notification.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_FALSE(events->Check(kPing, second));
}

TEST_F(EventPool, DeliveredAndUndeliveredArgumentsGoBackToTheReferencePoolCleared)
{
    events->Subscribe(kPing, Handler());
    // The counters belong to the record type and not to this test, so they are compared with a
    // starting value instead of fixed numbers.
    const ReferencePoolInfo before = ReferencePool::GetInfo<PingEventArgs>();

    PingEventArgs* args = PingEventArgs::Create(kPing, "payload", static_cast<EventPool*>(this));
    events->Fire(&sender, args);
    EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().usingCount, before.usingCount + 1);
    world.Tick(kFrame);
    ASSERT_EQ(deliveries.size(), 1u);

    const ReferencePoolInfo after = ReferencePool::GetInfo<PingEventArgs>();
    EXPECT_EQ(after.usingCount, before.usingCount);
    EXPECT_EQ(after.releaseCount, before.releaseCount + 1);
    // The next record handed out is the same one, cleared.
    PingEventArgs* again = ReferencePool::Acquire<PingEventArgs>();
    // The old pointer serves as an address to compare with; after its release the record is read
    // through the newly acquired one.
    EXPECT_EQ(again, args);
    EXPECT_EQ(again->id, kPing);
    EXPECT_TRUE(again->text.empty());
    EXPECT_FALSE(again->userData.has_value());
    // Gives the record back so that the count taken next starts balanced.
    ReferencePool::Release(again);

    // Fired in the frame the pool is destroyed in: never delivered, but released with the pool.
    const int usingBefore = ReferencePool::GetInfo<PingEventArgs>().usingCount;
    bool destroyed = false;
    firer->onUpdate = [&]
    {
        if (destroyed)
            return;
        destroyed = true;
        events->Fire(&sender, PingEventArgs::Create(kPing, "never delivered"));
        // The firer runs first, so the record is queued and the event object marked for
        // destruction within one frame. The queue therefore still holds the record when its owner
        // goes away.
        world.Destroy(&events->GetSceneObject());
    };
    world.Tick(kFrame);
    EXPECT_EQ(FrameworkComponent::Get<EventComponent>(), nullptr);
    EXPECT_EQ(ReferencePool::GetInfo<PingEventArgs>().usingCount, usingBefore);
    EXPECT_EQ(deliveries.size(), 1u);
}
