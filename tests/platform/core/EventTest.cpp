#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using Engine::Connections;
using Engine::Event;
using Engine::EventView;
using Engine::ScopedConnection;

namespace {

template <class E, class... Args>
concept Raisable = requires(E e, Args... args) {
    e.Raise(args...);
};

template <class E, class... Args>
concept CallableAsRaise = requires(E e, Args... args) {
    e(args...);
};

template <class E>
concept Clearable = requires(E e) {
    e.Clear();
};

}  // namespace

// What a subscriber is handed can only subscribe; the owner keeps raising.
static_assert(Raisable<Event<int>&, int>);
static_assert(!Raisable<EventView<int>, int>);
static_assert(!Raisable<const EventView<int>&, int>);
static_assert(!CallableAsRaise<EventView<int>, int>);
static_assert(!Clearable<EventView<int>>);
// A view cannot be turned back into its event.
static_assert(!std::is_convertible_v<EventView<int>, Event<int>&>);

TEST(Event, RunsHandlersInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    Connections c;
    c.Add(e, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    c.Add(e.View(), [&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Event, EmptyEventRaisesSafely) {
    Event<> e;
    e.Raise();
    EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(Event, RemovingDuringRaiseIsSafe) {
    Event<> e;
    std::vector<int> calls;
    ScopedConnection second;
    ScopedConnection first;
    first = e.Add([&] {
        calls.push_back(1);
        first.Disconnect();   // itself
        second.Disconnect();  // a later one: it must not run any more
    });
    second = e.Add([&] { calls.push_back(2); });
    const ScopedConnection third = e.Add([&] { calls.push_back(3); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(e.HandlerCount(), 1u);
}

TEST(Event, ClearingAListDuringARaiseStopsItsLaterHandlers) {
    Event<> e;
    std::vector<int> calls;
    Connections list;
    list.Add(e, [&] {
        calls.push_back(1);
        list.Clear();  // ends this handler and the next one while the raise runs
    });
    list.Add(e, [&] { calls.push_back(2); });
    const ScopedConnection other = e.Add([&] { calls.push_back(3); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST(Event, HandlerAddedDuringRaiseRunsFromNextRaise) {
    Event<> e;
    int late = 0;
    Connections c;
    bool added = false;
    c.Add(e, [&] {
        if (!added) {
            added = true;
            c.Add(e, [&] { ++late; });
        }
    });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);
}

TEST(Event, ScopedConnectionRemovesOnDestruction) {
    Event<> e;
    int calls = 0;
    {
        const ScopedConnection c = e.Add([&] { ++calls; });
        e.Raise();
        EXPECT_TRUE(c.IsConnected());
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(Event, MovedConnectionKeepsItsHandlerAndAssigningOverEndsTheOldOne) {
    Event<> e;
    std::vector<int> calls;
    ScopedConnection a = e.Add([&] { calls.push_back(1); });
    ScopedConnection moved = std::move(a);
    EXPECT_FALSE(a.IsConnected());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    e.Raise();
    moved = e.Add([&] { calls.push_back(2); });  // the first handler goes
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.HandlerCount(), 1u);
}

// A subscriber that lives longer than the event it listened to (a component on a window that was
// freed first, a service holding a class-level event at exit). Run under ASan, a dangling handle
// shows up here as a use after free.
TEST(Event, ConnectionsThatOutliveTheirEventAreHarmless) {
    struct Case {
        const char* name;
        void (*end)(ScopedConnection&, Connections&);
    };
    const Case cases[] = {
        {"disconnect", [](ScopedConnection& c, Connections&) { c.Disconnect(); }},
        {"assign over", [](ScopedConnection& c, Connections&) { c = ScopedConnection(); }},
        {"clear a list", [](ScopedConnection&, Connections& l) { l.Clear(); }},
        {"destroy",
         [](ScopedConnection& c, Connections& l) {
             ScopedConnection gone = std::move(c);
             Connections goneList = std::move(l);
         }},
    };
    for (const Case& test : cases) {
        ScopedConnection single;
        Connections list;
        {
            auto event = std::make_unique<Event<int>>();
            single = event->Add([](int) {});
            list.Add(*event, [](int) {});
            EXPECT_TRUE(single.IsConnected()) << test.name;
        }
        EXPECT_FALSE(single.IsConnected()) << test.name;
        test.end(single, list);
        EXPECT_FALSE(single.IsConnected()) << test.name;
    }
}

TEST(Event, ViewKeptPastItsEventSubscribesNothing) {
    EventView<int> kept;
    {
        Event<int> e;
        kept = e;
    }
    int calls = 0;
    ScopedConnection c = kept.Add([&](int) { ++calls; });
    EXPECT_FALSE(c.IsConnected());
    EXPECT_FALSE(EventView<>().Add([] {}).IsConnected());  // a view of no event
    EXPECT_EQ(calls, 0);
}

TEST(Event, ClearedEventLeavesItsConnectionsDisconnected) {
    Event<> e;
    int calls = 0;
    ScopedConnection c = e.Add([&] { ++calls; });
    e.Clear();
    EXPECT_FALSE(c.IsConnected());
    e.Raise();
    c.Disconnect();  // nothing left to remove, and nothing else removed
    const ScopedConnection later = e.Add([&] { ++calls; });
    e.Raise();
    EXPECT_EQ(calls, 1);
}
