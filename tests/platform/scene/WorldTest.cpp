#include "platform/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
public:
    std::string tag;
    int order = 0;
    int ExecutionOrder() const override { return order; }

protected:
    void Awake() override { g_calls->push_back(tag + ".awake"); }
    void Start() override { g_calls->push_back(tag + ".start"); }
    void Update() override { g_calls->push_back(tag + ".update"); }
    void LateUpdate() override { g_calls->push_back(tag + ".late"); }
    void OnDestroy() override { g_calls->push_back(tag + ".destroy"); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override {
        world.Clear();
        g_calls = nullptr;
    }
    void Step() { world.Step(1.0f / 60.0f); }

    std::vector<std::string> calls;
    World world;
};

Recorder* AddRecorder(GameObject* o, const std::string& tag, int order = 0) {
    // Tag is set before Awake by building the tree.
    o->world().BeginBuild(*o);
    auto* r = o->AddComponent<Recorder>();
    r->tag = tag;
    r->order = order;
    o->world().EndBuild(*o);
    return r;
}

}  // namespace

TEST_F(WorldTest, LifecycleRunsInFrameOrderAndExecutionOrder) {
    AddRecorder(world.CreateObject("b"), "b", 0);
    AddRecorder(world.CreateObject("a"), "a", -10);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.awake", "a.awake", "a.start", "b.start", "a.update",
                                               "b.update", "a.late", "b.late"}));
}

TEST_F(WorldTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesDie) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", &parent->transform());
    AddRecorder(child, "c");
    Handle<GameObject> handle(child);
    Step();
    calls.clear();
    world.Destroy(parent);
    EXPECT_TRUE(handle.IsAlive());  // still there until the frame ends
    Step();
    EXPECT_FALSE(handle.IsAlive());
    // It still updates in the frame of the call, then goes at the frame's end.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.update", "c.late", "c.destroy"}));
}

TEST_F(WorldTest, DestroyAfterDelayUsesGameTime) {
    GameObject* o = world.CreateObject("o");
    Handle<GameObject> h(o);
    world.Destroy(o, 0.5f);
    for (int i = 0; i < 29; ++i)
        Step();
    EXPECT_TRUE(h.IsAlive());
    Step();
    Step();
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(WorldTest, ReparentKeepsWorldPose) {
    GameObject* a = world.CreateObject("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = world.CreateObject("b");
    b->transform().SetPosition({1, 2, 3});
    b->transform().SetParent(&a->transform(), true);
    const Vector3 p = b->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-4);
    EXPECT_EQ(a->transform().Find("b"), &b->transform());
}

TEST_F(WorldTest, InactiveObjectsDoNotWakeOrUpdate) {
    GameObject* o = world.CreateObject("o");
    o->SetActive(false);
    AddRecorder(o, "x");
    Step();
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.awake", "x.start", "x.update", "x.late"}));
}

// Components that start on later frames, one inactive until later, and one destroyed: each
// frame's updates still follow execution order, then creation order, over the live ones.
TEST_F(WorldTest, UpdatesKeepExecutionOrderAsComponentsStartLateAndDie) {
    const auto updates = [this] {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.size() > 7 && c.compare(c.size() - 7, 7, ".update") == 0)
                out.push_back(c.substr(0, c.size() - 7));
        calls.clear();
        return out;
    };
    AddRecorder(world.CreateObject("a"), "a", 0);
    AddRecorder(world.CreateObject("c"), "c", 10);
    Step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "c"}));
    GameObject* b = world.CreateObject("b");
    AddRecorder(b, "b", 5);
    GameObject* d = world.CreateObject("d");
    d->SetActive(false);
    AddRecorder(d, "d", -5);
    AddRecorder(world.CreateObject("a2"), "a2", 0);  // same order as a, made later: after it
    Step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "a2", "b", "c"}));
    d->SetActive(true);
    Step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"d", "a", "a2", "b", "c"}));
    world.Destroy(b);
    d->SetActive(false);
    Step();  // b still updates in the frame it is destroyed in
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "a2", "b", "c"}));
    d->SetActive(true);
    Step();
    EXPECT_EQ(updates(), (std::vector<std::string>{"d", "a", "a2", "c"}));
}

namespace {
class RoutineHost : public Component {
public:
    std::vector<int>* marks = nullptr;
    Routine Run() {
        marks->push_back(Time());
        co_await NextFrame{};
        marks->push_back(Time());
        co_await WaitSeconds{0.5f};
        marks->push_back(Time());
        co_await EndOfFrame{};
        marks->push_back(Time() + 1000);
    }
    int Time() { return gameObject().world().time().frameCount; }
};
}  // namespace

TEST_F(WorldTest, RoutinesResumeOnTheirWaits) {
    std::vector<int> marks;
    auto* host = world.CreateObject("host")->AddComponent<RoutineHost>();
    host->marks = &marks;
    Step();  // frame 0
    host->StartRoutine(host->Run());
    for (int i = 0; i < 40; ++i)
        Step();
    // Started after frame 0 (frameCount 1), next frame 1, then 30 frames of 1/60 s later, then the same
    // frame's end.
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0], 1);
    EXPECT_EQ(marks[1], 1);
    EXPECT_EQ(marks[2], 31);
    EXPECT_EQ(marks[3], 1031);
}

TEST_F(WorldTest, RoutineStopsWithItsOwner) {
    std::vector<int> marks;
    GameObject* o = world.CreateObject("host");
    auto* host = o->AddComponent<RoutineHost>();
    host->marks = &marks;
    host->StartRoutine(host->Run());
    world.Destroy(o);
    for (int i = 0; i < 40; ++i)
        Step();
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(world.routines().Count(), 0u);
}

namespace {
// A service-like object with an event that components unsubscribe from when they go.
struct Announcer {
    Engine::Event<> changed;
};
class Listener : public Component {
public:
    std::shared_ptr<Announcer> announcer;
    ScopedConnection connection;

protected:
    void Awake() override {
        connection = announcer->changed.Add([] {});
    }
};
}  // namespace

TEST_F(WorldTest, KeptAliveObjectsOutliveEverySceneObject) {
    auto announcer = std::make_shared<Announcer>();
    world.KeepAlive(announcer);
    GameObject* o = world.CreateObject("listener");
    world.BeginBuild(*o);
    o->AddComponent<Listener>()->announcer = announcer;
    world.EndBuild(*o);
    std::weak_ptr<Announcer> weak = announcer;
    announcer.reset();
    o->GetComponent<Listener>()->announcer.reset();
    world.Clear();  // the listener's connection is dropped while the announcer still exists
    EXPECT_TRUE(weak.expired());
}

TEST_F(WorldTest, ComponentsAddedThisFrameAreFound) {
    Step();
    world.CreateObject("late")->AddComponent<RoutineHost>();
    EXPECT_EQ(world.FindComponents<RoutineHost>().size(), 1u);
}

namespace {
// A second type derived from Recorder: a query for the base finds both.
class LoudRecorder final : public Recorder {};

std::string Tags(const std::vector<Recorder*>& found) {
    std::string out;
    for (const Recorder* r : found)
        out += r->tag + " ";
    return out;
}
}  // namespace

// The per-type lists follow the world: the order is execution order then creation (whatever the heap
// addresses), components of derived types count, new ones are found at once, dead and inactive ones
// are not, and a list made after the components existed has them all.
TEST_F(WorldTest, TypeQueriesFollowOrderDerivedTypesAndLifetimes) {
    g_calls = &calls;
    AddRecorder(world.CreateObject("a"), "a", 5);
    EXPECT_EQ(Tags(world.FindComponents<Recorder>()), "a ");  // the list is made now
    GameObject* b = world.CreateObject("b");
    b->world().BeginBuild(*b);
    auto* loud = b->AddComponent<LoudRecorder>();
    loud->tag = "loud";
    loud->order = -1;
    b->world().EndBuild(*b);
    AddRecorder(world.CreateObject("c"), "c", 5);
    // Added this frame: still pending, in creation order.
    EXPECT_EQ(Tags(world.FindComponents<Recorder>()), "a loud c ");
    Step();
    EXPECT_EQ(Tags(world.FindComponents<Recorder>()), "loud a c ");
    EXPECT_EQ(world.FirstComponent<LoudRecorder>(), loud);

    world.Find("a")->SetActive(false);
    EXPECT_EQ(Tags(world.FindComponents<Recorder>()), "loud c ");
    EXPECT_EQ(Tags(world.FindComponents<Recorder>(true)), "loud a c ");
    world.Destroy(b);
    Step();
    std::string visited;
    world.ForEachComponent<Recorder>([&](Recorder& r) { visited += r.tag + " "; });
    EXPECT_EQ(visited, "c ");
    EXPECT_EQ(world.FirstComponent<LoudRecorder>(), nullptr);
    EXPECT_EQ(Tags(world.FindComponents<Recorder>(true)), "a c ");
}

namespace {

// The current world is the newest one still alive, whatever order worlds end in: a world destroyed
// before a newer one must not come back as current once the newer one ends (it would dangle). Each
// world also keeps a number of its own that a later world never repeats.
TEST(WorldCurrentTest, TheNewestLiveWorldWhateverTheDestructionOrder) {
    World* const outer = World::Current();
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    EXPECT_EQ(World::Current(), second.get());
    EXPECT_LT(first->serial(), second->serial());
    first.reset();  // the older one ends first
    EXPECT_EQ(World::Current(), second.get());
    const std::uint64_t secondSerial = second->serial();
    second.reset();
    EXPECT_EQ(World::Current(), outer);
    auto third = std::make_unique<World>();
    EXPECT_GT(third->serial(), secondSerial);
    auto fourth = std::make_unique<World>();
    fourth.reset();  // the newer one ends first: the older is current again
    EXPECT_EQ(World::Current(), third.get());
}

// Tearing a world down tells what the process keeps for its game, while the world is still whole.
TEST(WorldCurrentTest, ClearRaisesTearingDownWithTheObjectsStillAlive) {
    World world;
    world.CreateObject("Kept");
    int raised = 0;
    bool objectAlive = false;
    const ScopedConnection connection = world.tearingDown.Add([&] {
        ++raised;
        objectAlive = world.Find("Kept") != nullptr;
    });
    world.Clear();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(objectAlive);
}

}  // namespace
