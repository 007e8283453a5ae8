#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Event;

TEST(Event, RunsHandlersInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> calls;
    e.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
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
    Engine::EventHandlerId second = 0;
    Engine::EventHandlerId first = 0;
    first = e.Add([&] {
        calls.push_back(1);
        e.Remove(first);   // itself
        e.Remove(second);  // a later one: it must not run any more
    });
    second = e.Add([&] { calls.push_back(2); });
    e.Add([&] { calls.push_back(3); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(e.HandlerCount(), 1u);
}

TEST(Event, HandlerAddedDuringRaiseRunsFromNextRaise) {
    Event<> e;
    int late = 0;
    bool added = false;
    e.Add([&] {
        if (!added) {
            added = true;
            e.Add([&] { ++late; });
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
        Engine::ScopedConnection c(e, e.Add([&] { ++calls; }));
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
}
