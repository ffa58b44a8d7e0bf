/*
 * Checks the record that remembers which event subscriptions an owner made, so that they can all
 * be undone together. A subscription goes to the event component first and is recorded if that
 * accepts it; removal undoes both sides. Records come from the reference pool through Create and
 * go back through Release, and should be unsubscribed before that. The event component can
 * disappear while a record still holds pairs, and then the record just forgets them. The fixture
 * owns a small world with one event component and one record, which is released after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "shell/EventSubscriber.h"

using namespace Mirova;
using Framework::EventComponent;
using Framework::EventHandler;
using Framework::GameEventArgs;

namespace
{
constexpr int kLoad = Framework::EventId::LoadConfigSuccess;
constexpr int kScene = Framework::EventId::LoadSceneSuccess;

// The id can be set freely, so this one type can stand for whichever event a test fires.
class TestEventArgs final : public GameEventArgs
{
public:
    int GetId() const override { return id; }
    void Clear() override { id = 0; }
    int id = 0;
};

struct Handlers
{
    std::vector<std::string> calls;
    void OnLoad(const void*, const GameEventArgs&) { calls.push_back("load"); }
    void OnScene(const void*, const GameEventArgs&) { calls.push_back("scene"); }
    EventHandler Load() { return EventHandler::Bind(this, &Handlers::OnLoad); }
    EventHandler Scene() { return EventHandler::Bind(this, &Handlers::OnScene); }
};

class EventSubscriberRecord : public ::testing::Test
{
protected:
    EventSubscriberRecord() { events = world.CreateObject("Event")->AddComponent<EventComponent>(); }
    // A test may have released the record itself, which leaves the pointer null, so there may be
    // nothing to give back here.
    void TearDown() override
    {
        if (subscriber)
            EventSubscriber::Release(std::move(subscriber));
    }

    // The handlers run within this call, so their effects can be checked right after it without a
    // tick.
    void FireNow(int id)
    {
        auto* args = Framework::ReferencePool::Acquire<TestEventArgs>();
        args->id = id;
        events->FireNow(this, args);
    }

    Engine::World world;
    EventComponent* events = nullptr;
    Handlers handlers;
    int owner = 0;
    // This initializer runs before the constructor body adds the event component. The record
    // therefore has to find the component when it is used, not when it is created.
    std::unique_ptr<EventSubscriber> subscriber = EventSubscriber::Create(&owner);
};

// Turns a subscriber error into its text, or "no error" when nothing was thrown. Other exception
// types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const EventSubscriberError& error)
    {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST_F(EventSubscriberRecord, SubscribeRecordsThePairAndSubscribesItOnThePoolInService)
{
    // A pair is an event id with a handler. One id with two handlers and one handler under two ids
    // make three separate pairs.
    subscriber->Subscribe(kLoad, handlers.Load());
    subscriber->Subscribe(kLoad, handlers.Scene());
    subscriber->Subscribe(kScene, handlers.Load());

    EXPECT_EQ(subscriber->Owner(), &owner);
    EXPECT_EQ(subscriber->SubscriptionCount(), 3u);
    EXPECT_EQ(events->Count(kLoad), 2);
    EXPECT_TRUE(events->Check(kScene, handlers.Load()));
    FireNow(kLoad);
    EXPECT_EQ(handlers.calls, (std::vector<std::string>{"load", "scene"}));
}

TEST_F(EventSubscriberRecord, MisusesRaiseTheFixedMessagesAndChangeNothing)
{
    subscriber->Subscribe(kLoad, handlers.Load());

    EXPECT_EQ(ErrorOf([&] { subscriber->Subscribe(kLoad, EventHandler()); }), "Event handler is invalid.");
    // The id is known and the handler is bound correctly, but the two were not subscribed
    // together, so there is no pair to remove.
    EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(kLoad, handlers.Scene()); }),
              "Event '1001' not exists specified handler.");
    EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(7, handlers.Load()); }),
              "Event '7' not exists specified handler.");
    EXPECT_EQ(subscriber->SubscriptionCount(), 1u);
    EXPECT_EQ(events->Count(kLoad), 1);
}

TEST_F(EventSubscriberRecord, APairThePoolRefusesIsNotRecordedSoUnsubscribingAllStaysClean)
{
    subscriber->Subscribe(kLoad, handlers.Load());
    Engine::LogCapture capture;
    // The component refuses the repeat and logs it. Had the record kept it as well, UnSubscribeAll
    // would later try to remove a pair the component no longer has.
    subscriber->Subscribe(kLoad, handlers.Load());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Event '1001' not allow duplicate handler."));
    EXPECT_EQ(subscriber->SubscriptionCount(), 1u);

    // Drops the error logged above, so the check sees what UnSubscribeAll itself writes.
    capture.Clear();
    subscriber->UnSubscribeAll();
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(events->Count(kLoad), 0);
}

TEST_F(EventSubscriberRecord, UnSubscribeForgetsOnePairAndUnsubscribesItOnThePool)
{
    subscriber->Subscribe(kLoad, handlers.Load());
    subscriber->Subscribe(kLoad, handlers.Scene());

    subscriber->UnSubscribe(kLoad, handlers.Load());
    EXPECT_EQ(subscriber->SubscriptionCount(), 1u);
    EXPECT_FALSE(events->Check(kLoad, handlers.Load()));
    EXPECT_TRUE(events->Check(kLoad, handlers.Scene()));
    EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(kLoad, handlers.Load()); }),
              "Event '1001' not exists specified handler.");
}

TEST_F(EventSubscriberRecord, UnSubscribeAllUnsubscribesEveryPairThenForgetsThem)
{
    subscriber->Subscribe(kLoad, handlers.Load());
    subscriber->Subscribe(kScene, handlers.Scene());
    // Someone else's subscription on the same pool stays.
    Handlers other;
    // Bound to a different object, so it is another handler to the component even though the
    // method is the same.
    events->Subscribe(kLoad, other.Load());

    subscriber->UnSubscribeAll();
    EXPECT_EQ(subscriber->SubscriptionCount(), 0u);
    EXPECT_EQ(events->Count(kScene), 0);
    EXPECT_EQ(events->Count(kLoad), 1);
    FireNow(kLoad);
    EXPECT_TRUE(handlers.calls.empty());
    EXPECT_EQ(other.calls.size(), 1u);

    // The record is empty by now, so a second call must not touch the other object's subscription.
    subscriber->UnSubscribeAll();
    EXPECT_EQ(events->Count(kLoad), 1);
}

TEST_F(EventSubscriberRecord, AReleasedRecordIsClearedAndReusedByTheNextCreate)
{
    subscriber->Subscribe(kLoad, handlers.Load());
    subscriber->UnSubscribeAll();
    EventSubscriber* address = subscriber.get();
    // The pool's counters cover the whole process and include records released by other tests, so
    // the difference is compared, not the total.
    const Framework::ReferencePoolInfo before = Framework::ReferencePool::GetInfo<EventSubscriber>();
    EventSubscriber::Release(std::move(subscriber));
    EXPECT_EQ(Framework::ReferencePool::GetInfo<EventSubscriber>().releaseCount, before.releaseCount + 1);

    int otherOwner = 0;
    // The component is passed in this time instead of being looked up. The same address with a new
    // owner and no pairs shows that the old record was cleared and reused.
    subscriber = EventSubscriber::Create(&otherOwner, events);
    EXPECT_EQ(subscriber.get(), address);
    EXPECT_EQ(subscriber->Owner(), &otherOwner);
    EXPECT_EQ(subscriber->SubscriptionCount(), 0u);
}

TEST_F(EventSubscriberRecord, ReleasingWithLiveSubscriptionsIsLoggedAndWithoutAPoolTheRecordRefusesWork)
{
    subscriber->Subscribe(kLoad, handlers.Load());
    Engine::LogCapture capture;
    EventSubscriber::Release(std::move(subscriber));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "UnSubscribeAll"));

    world.Destroy(&events->GetSceneObject());
    // Destroying takes effect with a tick, so the component is gone after this line.
    world.Tick(1 / 45.0);
    subscriber = EventSubscriber::Create(&owner);
    // With no component to subscribe on, the call has to raise an error and leave the record
    // empty.
    EXPECT_NE(ErrorOf([&] { subscriber->Subscribe(kLoad, handlers.Load()); }), "no error");
    EXPECT_EQ(subscriber->SubscriptionCount(), 0u);
}

TEST_F(EventSubscriberRecord, PairsOfAPoolThatIsGoneAreOnlyForgotten)
{
    subscriber->Subscribe(kLoad, handlers.Load());
    subscriber->Subscribe(kScene, handlers.Load());
    world.Destroy(&events->GetSceneObject());
    world.Tick(1 / 45.0);
    Engine::LogCapture capture;

    // Removing a pair now has nowhere to go, so the record must notice that the component is gone
    // and drop the pair without a call to it or a log entry.
    subscriber->UnSubscribe(kScene, handlers.Load());
    subscriber->UnSubscribeAll();
    EXPECT_EQ(subscriber->SubscriptionCount(), 0u);
    EXPECT_TRUE(capture.Entries().empty());
}
