#include "platform/container/Container.h"
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> g_built;

struct Config {
    int value = 7;
};

class IA {
public:
    virtual ~IA() = default;
};
class IB {
public:
    virtual ~IB() = default;
};
class IC {
public:
    virtual ~IC() = default;
};

class A final : public IA {
public:
    void Construct() { g_built.push_back("A"); }
};
class B final : public IB {
public:
    void Construct(IA& a, Config& config) {
        a_ = &a;
        value = config.value;
        g_built.push_back("B");
    }
    IA* a_ = nullptr;
    int value = 0;
};
class C final : public IC {
public:
    void Construct(IB& b, IA& a) {
        (void)b;
        (void)a;
        g_built.push_back("C");
    }
};
class NeedsMissing final : public IA {
public:
    void Construct(IC&) {}
};
class Loop1;
class ILoop {
public:
    virtual ~ILoop() = default;
};
class Loop1 final : public ILoop {
public:
    void Construct(ILoop&) {}
};

}  // namespace

TEST(Container, EagerServicesAreBuiltInRegistrationOrderDepthFirst) {
    g_built.clear();
    Config config;
    Container c;
    c.RegisterInstance(&config);
    c.Bind<IC, C>(Creation::Eager);  // needs B then A: B is built first, and B needs A
    c.Bind<IB, B>(Creation::OnFirstRequest);
    c.Bind<IA, A>(Creation::Eager);
    c.CreateEagerServices();
    EXPECT_EQ(g_built, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(static_cast<B&>(c.Resolve<IB>()).value, 7);
    EXPECT_EQ(&c.Resolve<IA>(), static_cast<B&>(c.Resolve<IB>()).a_);  // single instance
}

TEST(Container, LazyServiceIsNotBuiltUntilRequested) {
    g_built.clear();
    Container c;
    c.Bind<IA, A>(Creation::OnFirstRequest);
    c.CreateEagerServices();
    EXPECT_TRUE(g_built.empty());
    c.Resolve<IA>();
    c.Resolve<IA>();
    EXPECT_EQ(g_built, (std::vector<std::string>{"A"}));
}

TEST(Container, MissingRegistrationNamesTheTypeAndTheNeedingService) {
    Container c;
    c.Bind<IA, NeedsMissing>(Creation::Eager);
    try {
        c.CreateEagerServices();
        FAIL() << "expected an error";
    } catch (const ContainerError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("IC"), std::string::npos) << what;
        EXPECT_NE(what.find("NeedsMissing"), std::string::npos) << what;
    }
}

TEST(Container, ServicesThatNeedEachOtherFailClearly) {
    Container c;
    c.Bind<ILoop, Loop1>(Creation::Eager);
    EXPECT_THROW(c.CreateEagerServices(), ContainerError);
}

namespace {
// Two services subscribing to one event: the one received is built first, so its handler runs first.
std::vector<std::string> g_ticks;
struct Ticker {
    Engine::Event<> tick;
};
class IFirst {
public:
    virtual ~IFirst() = default;
};
class ISecond {
public:
    virtual ~ISecond() = default;
};
class First final : public IFirst {
public:
    void Construct(Ticker& t) {
        connections.Add(t.tick, [] { g_ticks.push_back("first"); });
    }
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};
class Second final : public ISecond {
public:
    void Construct(Ticker& t, IFirst&) {
        connections.Add(t.tick, [] { g_ticks.push_back("second"); });
    }
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};
}  // namespace

TEST(Container, HandlersOfAReceivedServiceRunBeforeItsReceivers) {
    g_ticks.clear();
    Ticker ticker;
    Container c;
    c.RegisterInstance(&ticker);
    c.Bind<ISecond, Second>(Creation::Eager);  // registered first, but needs First
    c.Bind<IFirst, First>(Creation::OnFirstRequest);
    c.CreateEagerServices();
    ticker.tick.Raise();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"first", "second"}));
}
