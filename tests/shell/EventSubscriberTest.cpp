#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "shell/EventSubscriber.h"

using namespace Mirova;

namespace
{

// Records what the subscriber asks of the platform, in order.
class FakeNotifications : public INotificationSubscriptions
{
public:
    struct Call
    {
        bool subscribe;
        int id;
        NotificationHandler handler;
    };

    void Subscribe(int id, const NotificationHandler& handler) override
    {
        calls.push_back({true, id, handler});
    }
    void Unsubscribe(int id, const NotificationHandler& handler) override
    {
        calls.push_back({false, id, handler});
    }

    std::vector<Call> calls;
};

struct Handlers
{
    void OnLoad(int, const std::any&) {}
    void OnScene(int, const std::any&) {}
    NotificationHandler Load() { return NotificationHandler::Bind(this, &Handlers::OnLoad); }
    NotificationHandler Scene() { return NotificationHandler::Bind(this, &Handlers::OnScene); }
};

class EventSubscriberRecord : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (subscriber)
            EventSubscriber::Release(std::move(subscriber));
    }

    FakeNotifications platform;
    Handlers handlers;
    int owner = 0;
    std::unique_ptr<EventSubscriber> subscriber = EventSubscriber::Create(&owner, platform);
};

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

TEST_F(EventSubscriberRecord, SubscribeRecordsThePairAndSubscribesItOnThePlatform)
{
    subscriber->Subscribe(100, handlers.Load());
    subscriber->Subscribe(100, handlers.Scene());
    subscriber->Subscribe(101, handlers.Load());

    EXPECT_EQ(subscriber->Owner(), &owner);
    EXPECT_EQ(subscriber->SubscriptionCount(), 3u);
    ASSERT_EQ(platform.calls.size(), 3u);
    EXPECT_TRUE(platform.calls[1].subscribe);
    EXPECT_EQ(platform.calls[1].id, 100);
    EXPECT_EQ(platform.calls[1].handler, handlers.Scene());
}

TEST_F(EventSubscriberRecord, MisusesRaiseTheFixedMessagesAndChangeNothing)
{
    subscriber->Subscribe(100, handlers.Load());
    platform.calls.clear();

    EXPECT_EQ(ErrorOf([&] { subscriber->Subscribe(100, NotificationHandler()); }),
              "Event handler is invalid.");
    EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(100, handlers.Scene()); }),
              "Event '100' not exists specified handler.");
    EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(7, handlers.Load()); }),
              "Event '7' not exists specified handler.");
    EXPECT_EQ(subscriber->SubscriptionCount(), 1u);
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(EventSubscriberRecord, UnSubscribeForgetsOnePairAndUnsubscribesItOnThePlatform)
{
    subscriber->Subscribe(100, handlers.Load());
    subscriber->Subscribe(100, handlers.Scene());
    platform.calls.clear();

    subscriber->UnSubscribe(100, handlers.Load());
    EXPECT_EQ(subscriber->SubscriptionCount(), 1u);
    ASSERT_EQ(platform.calls.size(), 1u);
    EXPECT_FALSE(platform.calls[0].subscribe);
    EXPECT_EQ(platform.calls[0].handler, handlers.Load());
    EXPECT_EQ(ErrorOf([&] { subscriber->UnSubscribe(100, handlers.Load()); }),
              "Event '100' not exists specified handler.");
}

TEST_F(EventSubscriberRecord, UnSubscribeAllUnsubscribesEveryPairThenForgetsThem)
{
    subscriber->Subscribe(100, handlers.Load());
    subscriber->Subscribe(101, handlers.Scene());
    platform.calls.clear();

    subscriber->UnSubscribeAll();
    EXPECT_EQ(subscriber->SubscriptionCount(), 0u);
    ASSERT_EQ(platform.calls.size(), 2u);
    EXPECT_FALSE(platform.calls[0].subscribe);
    EXPECT_FALSE(platform.calls[1].subscribe);

    subscriber->UnSubscribeAll();
    EXPECT_EQ(platform.calls.size(), 2u);
}

TEST_F(EventSubscriberRecord, AReleasedRecordIsClearedAndReusedByTheNextCreate)
{
    subscriber->Subscribe(100, handlers.Load());
    subscriber->UnSubscribeAll();
    EventSubscriber* address = subscriber.get();
    EventSubscriber::Release(std::move(subscriber));

    int otherOwner = 0;
    subscriber = EventSubscriber::Create(&otherOwner, platform);
    EXPECT_EQ(subscriber.get(), address);
    EXPECT_EQ(subscriber->Owner(), &otherOwner);
    EXPECT_EQ(subscriber->SubscriptionCount(), 0u);
}

TEST_F(EventSubscriberRecord, ReleasingWithLiveSubscriptionsIsLoggedAndARecordWithoutPoolRefusesWork)
{
    subscriber->Subscribe(100, handlers.Load());
    Engine::LogCapture capture;
    EventSubscriber::Release(std::move(subscriber));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "UnSubscribeAll"));

    EventSubscriber detached;
    EXPECT_NE(ErrorOf([&] { detached.Subscribe(100, handlers.Load()); }), "no error");
}
