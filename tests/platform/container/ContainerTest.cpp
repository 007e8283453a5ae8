/*
 * Small interface and implementation pairs are bound in a container, and the tests check which
 * services it builds, in what order, and what it reports when it cannot build one. A service
 * states its needs as the parameters of its Construct, and an order without a parameter is given
 * through BuildAfter. Construct leaves a trace, either a name in a global list or a handler on a
 * shared event, and the tests read the build order from that. The global lists outlive a single
 * test, so each test that reads one clears it first.
 */
#include "platform/container/Container.h"
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Gets one entry per Construct call of A, B and C, so a service built twice would show up twice.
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
    // Keeps the address of the received A, so a test can compare it with what Resolve returns.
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
// Bound as IA but needs IC, which the tests using it leave unbound.
class NeedsMissing final : public IA {
public:
    void Construct(IC&) {}
};
class Loop1;
class ILoop {
public:
    virtual ~ILoop() = default;
};
// Receives the interface it is itself bound to, which makes the shortest possible cycle.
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
    // C is asked for first and needs B, B needs A, so they finish as A, B, C. The later eager turn
    // of A adds no second entry, because A already exists.
    EXPECT_EQ(g_built, (std::vector<std::string>{"A", "B", "C"}));
    // The 7 is the default in Config, copied by B during Construct. The cast is valid because IB
    // is bound to B here.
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
    // The second request must return the service already built, so the list still holds one "A".
    c.Resolve<IA>();
    EXPECT_EQ(g_built, (std::vector<std::string>{"A"}));
}

TEST(Container, MissingRegistrationNamesTheTypeAndTheNeedingService) {
    Container c;
    c.Bind<IA, NeedsMissing>(Creation::Eager);
    try {
        c.CreateEagerServices();
        // FAIL ends the test here, so a container that throws nothing cannot pass by skipping the
        // catch block.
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
    // The container has to notice that it is already building ILoop and throw, rather than call
    // itself without end.
    EXPECT_THROW(c.CreateEagerServices(), ContainerError);
}

// The same cycles found without building, whether through Construct or through a build-after.
TEST(Container, NeedCyclesAreFoundWithoutBuilding) {
    g_built.clear();
    Config config;
    Container direct;
    direct.Bind<ILoop, Loop1>(Creation::Eager);
    EXPECT_EQ(direct.NeedCycles().size(), 1u);

    Container viaBuildAfter;
    viaBuildAfter.RegisterInstance(&config);
    viaBuildAfter.Bind<IA, A>(Creation::Eager);
    viaBuildAfter.Bind<IB, B>(Creation::Eager);  // B receives A
    viaBuildAfter.BuildAfter<IA, IB>();          // and A is to be built after B
    // The parameter makes B wait for A and the build-after makes A wait for B, so the two kinds of
    // need close a cycle only when followed together.
    EXPECT_FALSE(viaBuildAfter.NeedCycles().empty());

    Container none;
    none.RegisterInstance(&config);
    none.Bind<IA, A>(Creation::Eager);
    none.Bind<IB, B>(Creation::Eager);
    // These are the same bindings without the build-after, which shows that it alone closed the
    // cycle above.
    EXPECT_TRUE(none.NeedCycles().empty());
    EXPECT_TRUE(g_built.empty()) << "the check built a service";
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
    // Handlers run in the order they subscribed, and both subscribe in Construct, so the order of
    // the ticks is the order of building.
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"first", "second"}));
}

namespace {
// Subscribes to the ticker without receiving anything else: only an explicit order puts it after another.
class Later final : public ISecond {
public:
    void Construct(Ticker& t) {
        connections.Add(t.tick, [] { g_ticks.push_back("later"); });
    }
    // Holds the subscription beyond Construct, so the handler is still there when the test raises
    // the tick.
    Engine::Connections connections;
};
}  // namespace

TEST(Container, BuildAfterBuildsTheNamedServicesFirstWithoutAConstructParameter) {
    g_ticks.clear();
    Ticker ticker;
    Container c;
    c.RegisterInstance(&ticker);
    c.Bind<ISecond, Later>(Creation::Eager);  // registered first, and needs nothing but the ticker
    // IFirst is not bound yet at this point. The named service only has to be registered by the
    // time the services are created.
    c.BuildAfter<ISecond, IFirst>();
    c.Bind<IFirst, First>(Creation::Eager);
    c.CreateEagerServices();
    ticker.tick.Raise();
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"first", "later"}));
    // Only the two built services are counted; the ticker was registered as a finished instance.
    EXPECT_EQ(c.constructionOrder().size(), 2u);
    EXPECT_NE(c.constructionOrder().front().find("First"), std::string::npos);
}

TEST(Container, BuildAfterAnUnregisteredServiceNamesBothWhenComposing) {
    Ticker ticker;
    Container c;
    c.RegisterInstance(&ticker);
    c.Bind<ISecond, Later>(Creation::Eager);
    // Naming an unbound service is accepted here, and the error comes from CreateEagerServices.
    c.BuildAfter<ISecond, IFirst>();
    try {
        c.CreateEagerServices();
        FAIL() << "expected an error";
    } catch (const ContainerError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("IFirst"), std::string::npos) << what;
        EXPECT_NE(what.find("ISecond"), std::string::npos) << what;
    }
}

// The data check's view: what composing would miss, found without building a single service.
TEST(Container, MissingNeedsListsUnregisteredParametersAndBuildAftersWithoutBuilding) {
    g_built.clear();
    struct Case {
        const char* name;
        void (*setUp)(Container&);
        std::vector<std::string> expected;
    };
    // Each expected line names the needing service by its interface, so NeedsMissing appears as
    // 'IA'.
    const Case cases[] = {
        {"all there", [](Container& c) { c.Bind<IA, A>(Creation::Eager); }, {}},
        {"a Construct parameter",
         [](Container& c) { c.Bind<IA, NeedsMissing>(Creation::Eager); },
         {"'IC', needed by 'IA'"}},
        {"a lazy service's parameter",
         [](Container& c) { c.Bind<IB, B>(Creation::OnFirstRequest); },
         {"'Config', needed by 'IB'", "'IA', needed by 'IB'"}},
        {"a build-after",
         [](Container& c) {
             c.Bind<IA, A>(Creation::Eager);
             c.BuildAfter<IA, IC>();
         },
         {"'IC', needed by 'IA'"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Container c;
        test.setUp(c);
        std::vector<std::string> missing;
        for (const std::string& line : c.MissingNeeds()) {
            // Names come demangled with their namespace: compare the short forms.
            std::string shortLine = line;
            // A line names two types, so the prefix is erased until none is found.
            for (std::size_t at; (at = shortLine.find("(anonymous namespace)::")) != std::string::npos;)
                shortLine.erase(at, std::string("(anonymous namespace)::").size());
            missing.push_back(shortLine);
        }
        std::vector<std::string> expected = test.expected;
        // Only the expected lines are sorted, so MissingNeeds must itself return its lines in
        // order, such as 'Config' before 'IA'.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(missing, expected);
    }
    EXPECT_TRUE(g_built.empty()) << "the check built a service";
}
