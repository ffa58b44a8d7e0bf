/*
 * Checks the event bus: who counts as the same listener, how registrations are kept, and what a
 * dispatch does while its list changes. Callbacks are compared by identity, which lets a freshly
 * made one remove an earlier registration. A dispatch walks from the newest registration to the
 * oldest, and listeners may add, remove, notify again or throw in the middle of it. The fixture's
 * listeners write their names into one shared list, so the order of names is the order of calls.
 * Most cases compare that list for one dispatch and then for the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "shell/EventManager.h"

using namespace Mirova;

namespace
{

constexpr int kEvent = 203;

// Forms are only compared by address on the bus, so tests use stand-in addresses.
std::array<long, 2> g_FormStorage{};
GuiForm* FormA()
{
    return reinterpret_cast<GuiForm*>(&g_FormStorage[0]);
}
GuiForm* FormB()
{
    return reinterpret_cast<GuiForm*>(&g_FormStorage[1]);
}

// A named listener that records its calls; `during` runs inside the call (once) when set.
struct Listener
{
    // Keeps the address of the caller's list, which therefore has to outlive the listener.
    Listener(std::string name_, std::vector<std::string>* calls_) : name(std::move(name_)), calls(calls_) {}

    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> during;

    void OnEvent(const EventArgs&)
    {
        // The name is written before the action runs, so in a nested dispatch the outer call is
        // listed ahead of the inner ones.
        calls->push_back(name);
        // The action is taken out before it is called. A listener reached again by its own nested
        // notify then finds nothing to run, which ends the recursion.
        if (auto action = std::exchange(during, nullptr))
            action();
    }
    void OnEventConst(const EventArgs&) const { calls->push_back(name + " const"); }
    void OnOther(const EventArgs&) { calls->push_back(name + " other"); }

    // Makes a new delegate on every call. Adding with one and removing with another works because
    // equality looks at the target and the method.
    EventDelegate Callback() { return EventDelegate::Bind(this, &Listener::OnEvent); }
};

class EventBus : public ::testing::Test
{
protected:
    // Four listeners registered A, B, C, D: a dispatch walks D, C, B, A.
    void RegisterAll()
    {
        for (Listener& listener : listeners)
            bus.AddEventListener(kEvent, listener.Callback());
    }
    // Starts from an empty list, so the result holds the calls of this dispatch alone.
    std::vector<std::string> Notify()
    {
        calls.clear();
        bus.NotifyEvent(kEvent);
        return calls;
    }

    EventManager bus;
    std::vector<std::string> calls;
    std::array<Listener, 4> listeners{Listener{"A", &calls}, Listener{"B", &calls}, Listener{"C", &calls},
                                      Listener{"D", &calls}};
    // Names for the array slots, so index 2 in a removal case is the same listener as c.
    Listener& a = listeners[0];
    Listener& b = listeners[1];
    Listener& c = listeners[2];
    Listener& d = listeners[3];
};

using Calls = std::vector<std::string>;

void FreeListener(const EventArgs&) {}

}  // namespace

TEST(EventBusCallbackIdentity, BindsOfOneTargetAndMethodAreEqualAndNothingElseIs)
{
    std::vector<std::string> calls;
    Listener one{"one", &calls};
    Listener two{"two", &calls};

    EXPECT_EQ(EventDelegate::Bind(&one, &Listener::OnEvent), EventDelegate::Bind(&one, &Listener::OnEvent));
    // Reaching the target through a const pointer does not change its identity.
    EXPECT_EQ(EventDelegate::Bind(&one, &Listener::OnEventConst),
              EventDelegate::Bind(static_cast<const Listener*>(&one), &Listener::OnEventConst));
    EXPECT_FALSE(EventDelegate::Bind(&one, &Listener::OnEvent) ==
                 EventDelegate::Bind(&two, &Listener::OnEvent));
    EXPECT_FALSE(EventDelegate::Bind(&one, &Listener::OnEvent) ==
                 EventDelegate::Bind(&one, &Listener::OnOther));

    // A lambda has no target and method to compare, so identity comes from the construction:
    // copies stay equal, while a second delegate from the same lambda differs.
    auto lambda = [](const EventArgs&) {};
    EventDelegate first(lambda);
    EventDelegate copy = first;
    EXPECT_EQ(first, copy);
    EXPECT_FALSE(first == EventDelegate(lambda)) << "each construction from a lambda is a new identity";

    EXPECT_EQ(EventDelegate(&FreeListener), EventDelegate(FreeListener));
    // Identity here is the target plus the number. The two functions differ and still compare
    // equal under 7, while the same function under 8 does not.
    EXPECT_EQ(EventDelegate::FromFunction(&one, 7, lambda),
              EventDelegate::FromFunction(&one, 7, [](auto&) {}));
    EXPECT_FALSE(EventDelegate::FromFunction(&one, 7, lambda) ==
                 EventDelegate::FromFunction(&one, 8, lambda));

    // A null target and an empty function both give an empty delegate, which tests false and
    // equals a default one.
    EXPECT_FALSE(EventDelegate::Bind(static_cast<Listener*>(nullptr), &Listener::OnEvent));
    EXPECT_FALSE(EventDelegate(std::function<void(const EventArgs&)>{}));
    EXPECT_EQ(EventDelegate(), EventDelegate(nullptr));

    EventDelegate::Bind(&two, &Listener::OnEventConst)({});
    EXPECT_EQ(calls, Calls{"two const"});
}

TEST_F(EventBus, RegistrationIgnoresDuplicatesAndAFreeRequestMatchesAFormRegistration)
{
    bus.AddEventListener(kEvent, a.Callback());
    bus.AddEventListener(kEvent, a.Callback());
    EXPECT_EQ(bus.ListenerCount(kEvent), 1u);

    // The free request that follows finds the form's registration of the same callback and adds
    // nothing, so B is called once, not twice.
    bus.AddUIEventListener(FormA(), kEvent, b.Callback());
    bus.AddEventListener(kEvent, b.Callback());  // matches the form's registration
    EXPECT_EQ(bus.ListenerCount(kEvent), 2u);
    EXPECT_EQ(Notify(), (Calls{"B", "A"}));

    bus.AddEventListener(kEvent, EventDelegate());
    EXPECT_EQ(bus.ListenerCount(kEvent), 2u) << "an empty callback is not registered";
}

TEST_F(EventBus, FormRegistrationsAreKeptPerFormAndRemovedOnePerCall)
{
    bus.AddUIEventListener(FormA(), kEvent, a.Callback());
    bus.AddUIEventListener(FormB(), kEvent, a.Callback());
    ASSERT_EQ(bus.ListenerCount(kEvent), 2u);

    bus.RemoveUIEventListener(FormB(), kEvent, b.Callback());  // other callback: nothing
    bus.RemoveUIEventListener(FormA(), kEvent, a.Callback());
    ASSERT_EQ(bus.ListenerCount(kEvent), 1u);
    bus.RemoveUIEventListener(FormA(), kEvent, a.Callback());  // form A has none left
    EXPECT_EQ(bus.ListenerCount(kEvent), 1u) << "a form request must not take another form's registration";

    bus.RemoveEventListener(kEvent, a.Callback());  // free remove takes form B's
    EXPECT_EQ(bus.ListenerCount(kEvent), 0u);
    EXPECT_TRUE(bus.HasEventList(kEvent)) << "a list stays once made";

    // The same callback is now registered for two forms. A free removal matches both but takes
    // one, which leaves 2 - 1 = 1.
    bus.AddUIEventListener(FormA(), kEvent, a.Callback());
    bus.AddUIEventListener(FormB(), kEvent, a.Callback());
    bus.RemoveEventListener(kEvent, a.Callback());
    EXPECT_EQ(bus.ListenerCount(kEvent), 1u) << "one removal per call";
}

TEST_F(EventBus, DispatchRunsNewestFirstWithTheArgumentsAndUnknownIdsStayUnknown)
{
    RegisterAll();
    EXPECT_EQ(Notify(), (Calls{"D", "C", "B", "A"}));

    std::vector<int> seen;
    bus.AddEventListener(kEvent + 1,
                         [&](const EventArgs& args)
                         {
                             seen.push_back(std::any_cast<int>(args.at(0)));
                             // 0.5 times 10 is exactly 5 in floating point, so the cast to int
                             // loses nothing.
                             seen.push_back(static_cast<int>(std::any_cast<float>(args.at(1)) * 10));
                         });
    bus.NotifyEvent(kEvent + 1, {3, 0.5f});
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));

    // Neither notifying nor removing may create a list for an id that nobody registered.
    bus.NotifyEvent(999);
    bus.RemoveEventListener(998, a.Callback());
    EXPECT_FALSE(bus.HasEventList(999));
    EXPECT_FALSE(bus.HasEventList(998));
}

TEST_F(EventBus, AListenerAddedDuringADispatchRunsOnlyFromTheNextNotify)
{
    bus.AddEventListener(kEvent, a.Callback());
    bus.AddEventListener(kEvent, b.Callback());
    // C is added while B runs and A still waits. Being the newest, it leads the next walk but has
    // no place in this one.
    b.during = [&] { bus.AddEventListener(kEvent, c.Callback()); };

    EXPECT_EQ(Notify(), (Calls{"B", "A"}));
    EXPECT_EQ(Notify(), (Calls{"C", "B", "A"}));
}

// Each case: while C runs (the walk is D, C, B, A), C removes the named listeners.
struct RemovalCase
{
    const char* what;
    std::vector<int> removed;  // indexes into listeners
    Calls expected;
    Calls next;  // the following dispatch
};

void PrintTo(const RemovalCase& c, std::ostream* out)
{
    *out << "removes " << c.what;
}

class EventBusRemovalDuringDispatch : public EventBus, public ::testing::WithParamInterface<RemovalCase>
{
};

// When C acts, D has run and B and A are waiting. The action runs once, so the second dispatch
// shows the list as the removals left it.
TEST_P(EventBusRemovalDuringDispatch, EveryListenerRunsAtMostOnceAndRemovedOnesThatWereWaitingDoNotRun)
{
    const RemovalCase& param = GetParam();
    RegisterAll();
    c.during = [&]
    {
        for (int index : param.removed)
            bus.RemoveEventListener(kEvent, listeners[index].Callback());
    };
    EXPECT_EQ(Notify(), param.expected) << param.what;
    EXPECT_EQ(Notify(), param.next) << param.what;
}

// Removals shift the places of what is left. Taking out A moves B from 1 to 0 and C from 2 to 1,
// so a walk by index that went on to 1 unadjusted would call C a second time. With everyone
// removed, the walk ends right after C.
INSTANTIATE_TEST_SUITE_P(
    EventBus, EventBusRemovalDuringDispatch,
    ::testing::Values(RemovalCase{"itself", {2}, {"D", "C", "B", "A"}, {"D", "B", "A"}},
                      RemovalCase{"a waiting listener", {0}, {"D", "C", "B"}, {"D", "C", "B"}},
                      RemovalCase{"the next waiting listener", {1}, {"D", "C", "A"}, {"D", "C", "A"}},
                      RemovalCase{"one already called", {3}, {"D", "C", "B", "A"}, {"C", "B", "A"}},
                      RemovalCase{"itself and a waiting one", {2, 0}, {"D", "C", "B"}, {"D", "B"}},
                      RemovalCase{"everyone", {0, 1, 2, 3}, {"D", "C"}, {}}));

TEST_F(EventBus, ANestedNotifyAndItsRemovalsKeepBothWalksCorrect)
{
    bus.AddEventListener(kEvent, a.Callback());
    bus.AddEventListener(kEvent, b.Callback());
    bus.AddEventListener(kEvent, c.Callback());
    // C's action is already spent when the inner walk reaches it, so the nesting stops at one
    // level.
    c.during = [&] { bus.NotifyEvent(kEvent); };
    // A is waiting in both walks when B removes it, so neither may call it. The outer walk still
    // has B to run, whose action is spent by then.
    b.during = [&] { bus.RemoveEventListener(kEvent, a.Callback()); };

    // Outer: C -> inner: C, B (removes A) -> inner ends -> outer: B.
    EXPECT_EQ(Notify(), (Calls{"C", "C", "B", "B"}));
}

TEST_F(EventBus, AListenerExceptionEndsTheDispatchAndLeavesTheBusUsable)
{
    // D has run when C throws, and the exception leaves NotifyEvent. C's action was taken out
    // before the throw, so the second dispatch runs normally.
    RegisterAll();
    c.during = [] { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(bus.NotifyEvent(kEvent), std::runtime_error);

    // The aborted walk must be forgotten: removals now may not touch it.
    bus.RemoveEventListener(kEvent, a.Callback());
    EXPECT_EQ(Notify(), (Calls{"D", "C", "B"}));
}

// The tests above use a bus of their own, so the shared one is left out of their counts.
TEST(EventBusSingleton, InstanceIsOneBusForTheProcess)
{
    EventManager& first = EventManager::Instance();
    EXPECT_EQ(&first, &EventManager::Instance());
    EXPECT_TRUE(EventManager::HasInstance());
}
