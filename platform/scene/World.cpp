/*
 * Runs a scene frame by frame: creates objects and components, calls their lifecycle callbacks in
 * execution order, and carries out scene loads and destructions at fixed points of Step. Requests
 * are queued with the frame they fall due and taken up by a later step, while a new component
 * waits in a pending list until MergePendingComponents sorts it in. From there it moves through
 * _unstarted to the phase lists, which hold raw pointers that must be dropped before the owning
 * objects are freed. FlushDestroyed does this by sweeping whatever DestroyNow has marked dead. The
 * current world, the serials and the hierarchy versions are process-wide and use no locking.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace Engine {
namespace {
World* g_current = nullptr;
// Every live world in construction order: the current one is the newest, whatever order earlier
// ones are destroyed in.
std::vector<World*>& LiveWorlds() {
    // Built on first use, so a world constructed during static initialisation of another source
    // file still finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}
std::uint64_t g_worldSerials = 0;
std::uint64_t g_stepSerial = 0;
std::uint64_t g_hierarchyVersions = 0;

// Sorts by execution order, then by creation: orders 0, 0, -5 with sequences 1, 2, 3 run as 3, 1,
// 2. The sequence is unique within a world, so no two of its components tie and separately sorted
// lists agree with one another.
bool ComponentOrder(const Component* a, const Component* b) {
    const int oa = a->ExecutionOrder();
    const int ob = b->ExecutionOrder();
    // Equal orders: creation order (not the heap address, which changes with unrelated allocations).
    return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
}
}  // namespace

World::World() : _serial(++g_worldSerials) {
    LiveWorlds().push_back(this);
    g_current = this;
    Time::SetClock(this);
    TouchHierarchy();
}

void World::TouchHierarchy() {
    _hierarchyVersion = ++g_hierarchyVersions;
}

// Clear comes first, while this world is still registered, since it runs callbacks. With worlds A
// then B alive, destroying A leaves B current, and destroying B makes A current again; after the
// last one both the current world and the clock are null.
World::~World() {
    Clear();
    std::erase(LiveWorlds(), this);
    g_current = LiveWorlds().empty() ? nullptr : LiveWorlds().back();
    Time::SetClock(g_current);
}

World* World::Current() {
    return g_current;
}

// While a scene is being built its new roots belong to it, even if another scene is active. Null
// when nothing is being built and no scene is active.
Scene* World::TargetScene() const {
    return _buildingScene ? _buildingScene : _activeScene;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    TouchHierarchy();
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = _objects.back().get();
    if (parent) {
        // False keeps the local pose, so a new child starts at its parent's origin rather than at
        // the world's.
        object->transform().SetParent(parent, false);
        if (parent->gameObject()._building)
            object->_building = true;
    } else {
        // The scene is recorded on roots; unloading looks for roots of the scene and takes their
        // children along by recursion.
        object->_scene = TargetScene();
    }
    return object;
}

void World::Destroy(GameObject* object, float delay) {
    if (!object || object->IsDestroyed())
        return;
    // A delayed request leaves the object unmarked and in play until its time: asked at time 10
    // with delay 2, it is queued by the first step whose time reaches 12. The handle, unlike a raw
    // pointer, can be tested then for an object that died earlier.
    if (delay > 0.0f) {
        _delayedDestroys.push_back({Handle<GameObject>(object), _time.time + delay});
        return;
    }
    // Marks and queues, nothing more: the callbacks run and the memory goes in FlushDestroyed, so
    // pointers held by the rest of this frame's phases stay valid.
    object->_destroyRequested = true;
    _destroyQueue.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->IsDestroyed())
        return;
    component->_destroyRequested = true;
    _componentDestroyQueue.push_back(component);
}

// Objects created under a marked parent inherit the mark in CreateObject, so marking the root
// before adding children covers the tree.
void World::BeginBuild(GameObject& root) {
    root._building = true;
}

void World::EndBuild(GameObject& root) {
    SetupTrees({&root});
}

void World::EndBuild(const std::vector<GameObject*>& roots) {
    SetupTrees(roots);
}

void World::SetupTrees(const std::vector<GameObject*>& roots) {
    // Collect the trees first: setting up one component may create more objects.
    std::vector<Component*> pending;
    // Pushing in reverse makes the stack pop in forward order, parents before children: a root A
    // with children B and C is visited A, B, C.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Cleared before the first Awake below, so a component registered on this object from then
        // on no longer counts as built from data in RegisterComponent.
        o->_building = false;
        for (auto& c : o->_components)
            pending.push_back(c.get());
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // Stable, so components of equal execution order are set up in tree order. ComponentOrder
    // would break such ties by creation instead.
    std::stable_sort(pending.begin(), pending.end(), [](const Component* a, const Component* b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    });
    for (Component* c : pending)
        SetupComponent(*c);
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& o : _objects)
        if (!o->IsDestroyed() && o->name() == name && o->activeInHierarchy())
            return o.get();
    return nullptr;
}

// The counter is shared by the process, so one world's slots can have gaps: if its first query is
// for slot 5, slots 0 to 4 stay null. That is why walks over _typeLists test for null.
std::size_t World::NextTypeSlot() {
    static std::size_t next = 0;
    return next++;
}

const World::TypeList& World::BuildTypeList(std::size_t slot, bool (*matches)(const Component*)) const {
    if (_typeLists.size() <= slot)
        _typeLists.resize(slot + 1);
    _typeLists[slot] = std::make_unique<TypeList>();
    TypeList& list = *_typeLists[slot];
    list.matches = matches;
    // Entries can be null here: FlushDestroyed blanks the slots of dead components before
    // MergePendingComponents removes them.
    for (Component* c : _components)
        if (c && matches(c))
            list.merged.push_back(c);
    for (Component* c : _pendingComponents)
        if (matches(c))
            list.pending.push_back(c);
    // Types seen so far must be tested against the new list too.
    _listsByType.clear();
    return list;
}

const std::vector<std::size_t>& World::ListsFor(const Component& component) const {
    // Gives the dynamic type, so the component must be fully constructed by now; inside a base
    // constructor typeid would name the base, and the wrong lists would be cached for it.
    const std::type_index type(typeid(component));
    auto it = _listsByType.find(type);
    if (it == _listsByType.end()) {
        std::vector<std::size_t> slots;
        for (std::size_t i = 0; i < _typeLists.size(); ++i)
            if (_typeLists[i] && _typeLists[i]->matches(&component))
                slots.push_back(i);
        // An empty result is cached too, so a type that no query covers is tested once and not for
        // each new component.
        it = _listsByType.emplace(type, std::move(slots)).first;
    }
    return it->second;
}

// Reads _life through the component pointers, so it has to run before the components are freed.
void World::DropDeadFromTypeLists() {
    const auto dead = [](const Component* c) { return !c->_life->alive; };
    for (auto& list : _typeLists) {
        if (!list)
            continue;
        std::erase_if(list->merged, dead);
        std::erase_if(list->pending, dead);
    }
}

bool World::IsLive(const Component* c) const {
    return !c->IsDestroyed() && c->isActiveAndEnabled();
}

void World::RegisterComponent(Component& component) {
    component._sequence = _nextSequence++;
    // Objects of a scene or template built from data during the frame's load step get their first
    // frame at once (first-frame callbacks follow the loads); objects made by code during a frame,
    // like those the services create while composing, wait for the next frame.
    const bool fromData = component._gameObject && component._gameObject->_building;
    // For example, in frame 10 before RunStarts, a component built from data gets start frame 10
    // and one made by code gets 11. Once RunStarts has begun, both get 11.
    component._startFrame = fromData && !_startsRan ? _time.frameCount : NextFrameForRequests();
    _pendingComponents.push_back(&component);
    for (std::size_t slot : ListsFor(component))
        _typeLists[slot]->pending.push_back(&component);
}

// A component may already have been awoken by an earlier callback of the same batch, hence the
// first test. Injection happens even on an inactive object; Awake then waits for a later Activate.
void World::SetupComponent(Component& component) {
    if (component._awoken || component.IsDestroyed())
        return;
    if (_injector)
        _injector(component);
    if (component._gameObject->activeInHierarchy())
        Activate(component);
}

void World::Activate(Component& c) {
    if (c.IsDestroyed())
        return;
    if (!c._awoken) {
        // Set before the call, so an Awake that leads back here does not run twice. The same holds
        // for _enabledCalled below.
        c._awoken = true;
        c.Awake();
    }
    // Tested afresh after Awake, which may have disabled or destroyed the component or deactivated
    // its object.
    if (c._enabled && !c._enabledCalled && !c.IsDestroyed() && c._gameObject->activeInHierarchy()) {
        c._enabledCalled = true;
        c.OnEnable();
    }
}

// Pairs OnDisable with an earlier OnEnable: a component that was never enabled gets neither.
void World::Deactivate(Component& c) {
    if (c._enabledCalled) {
        c._enabledCalled = false;
        c.OnDisable();
    }
}

bool World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    const int index = _sceneBuilder ? _sceneBuilder->BuildIndexOf(name) : -1;
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build list.");
        return false;
    }
    // Reached once the name is known to be valid, so a failed Single load leaves the loaded scenes
    // alone. The unloads queued here fall due on the same frame as the load, and CompleteSceneWork
    // handles unloads first.
    if (mode == LoadSceneMode::Single)
        for (auto& s : _scenes)
            UnloadSceneAsync(s->name());
    _pendingLoads.push_back({name, index, NextFrameForRequests()});
    return true;
}

bool World::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    // Without a builder, or for an index with no name, the name is empty and the request fails.
    const std::string name = _sceneBuilder ? _sceneBuilder->NameAt(buildIndex) : std::string{};
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded.");
        return false;
    }
    return LoadSceneAsync(name, mode);
}

bool World::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene)
        return false;
    // A repeated request succeeds without being queued again; a second entry would make
    // CompleteSceneWork look for a scene it had already erased.
    for (const auto& u : _pendingUnloads)
        if (u.scene == scene)
            return true;
    _pendingUnloads.push_back({scene, NextFrameForRequests()});
    return true;
}

bool World::UnloadSceneAsync(int buildIndex) {
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    return scene ? UnloadSceneAsync(scene->name()) : false;
}

// Finds a scene from the start of its build, when isLoaded() is still false. If several share the
// name, the earliest loaded is returned.
Scene* World::GetSceneByName(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

Scene* World::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : _scenes)
        if (s->buildIndex() == buildIndex)
            return s.get();
    return nullptr;
}

bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded())
        return false;
    _activeScene = scene;
    return true;
}

void World::CompleteSceneWork() {
    // Only requests made before this frame began complete now.
    const int frame = _time.frameCount;
    // Due entries are moved out of the member list first, because the callbacks and events below
    // may queue further requests.
    std::vector<PendingUnload> unloads;
    std::erase_if(_pendingUnloads, [&](const PendingUnload& u) {
        if (u.dueFrame > frame)
            return false;
        unloads.push_back(u);
        return true;
    });
    for (const auto& u : unloads) {
        Scene* scene = u.scene;
        for (auto& o : _objects)
            if (!o->IsDestroyed() && !o->transform().parent() && o->_scene == scene)
                DestroyNow(*o);
        // Frees the scene's objects while the Scene they point to still exists.
        FlushDestroyed();
        scene->_isLoaded = false;
        auto it =
            std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == scene; });
        // Taken out of the list but kept alive until the event has been raised, so handlers can
        // read the scene although lookups no longer find it.
        std::unique_ptr<Scene> owned = std::move(*it);
        _scenes.erase(it);
        if (_activeScene == scene)
            _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
        sceneUnloaded.Raise(*owned);
    }

    std::vector<PendingLoad> loads;
    std::erase_if(_pendingLoads, [&](const PendingLoad& l) {
        if (l.dueFrame > frame)
            return false;
        loads.push_back(l);
        return true;
    });
    for (const auto& l : loads) {
        _scenes.push_back(std::make_unique<Scene>(l.name, l.buildIndex));
        Scene* scene = _scenes.back().get();
        // Done before the build, so the first scene is already active when its components awake.
        if (!_activeScene)
            _activeScene = scene;
        Scene* previousBuilding = _buildingScene;
        _buildingScene = scene;
        if (_sceneBuilder)
            _sceneBuilder->Build(*this, *scene);
        _buildingScene = previousBuilding;
        // Set once the build is over: until then SetActiveScene refuses the scene.
        scene->_isLoaded = true;
        sceneLoaded.Raise(*scene, LoadSceneMode::Additive);
    }
}

void World::MergePendingComponents() {
    // Slots of destroyed components go first: the merge below compares every entry.
    if (_componentsDirty) {
        std::erase_if(_components, [](const Component* c) { return c == nullptr; });
        _componentsDirty = false;
    }
    if (!_pendingComponents.empty()) {
        // _components is sorted already, so sorting the newcomers and merging the two runs is
        // enough: orders -5, 0, 10 joined by -1, 3 give -5, -1, 0, 3, 10.
        std::stable_sort(_pendingComponents.begin(), _pendingComponents.end(), ComponentOrder);
        // What joins _components has not started yet.
        MergeInOrder(_unstarted, _pendingComponents);
        const std::size_t mid = _components.size();
        _components.insert(_components.end(), _pendingComponents.begin(), _pendingComponents.end());
        _pendingComponents.clear();
        std::inplace_merge(_components.begin(), _components.begin() + static_cast<std::ptrdiff_t>(mid),
                           _components.end(), ComponentOrder);
        // The same merge per type list keeps each one in the order of _components.
        for (auto& list : _typeLists) {
            // A list with nothing pending is still in order from its last merge.
            if (!list || list->pending.empty())
                continue;
            std::stable_sort(list->pending.begin(), list->pending.end(), ComponentOrder);
            const std::size_t at = list->merged.size();
            list->merged.insert(list->merged.end(), list->pending.begin(), list->pending.end());
            list->pending.clear();
            std::inplace_merge(list->merged.begin(), list->merged.begin() + static_cast<std::ptrdiff_t>(at),
                               list->merged.end(), ComponentOrder);
        }
    }
}

// Expects list to be sorted already. The caller empties added, which may come back reordered.
void World::MergeInOrder(std::vector<Component*>& list, std::vector<Component*>& added) {
    if (added.empty())
        return;
    // A few at a time (a component made in play) go in by search, which needs no buffer; a spawn's
    // many are merged at once.
    constexpr std::size_t kInsertLimit = 16;
    if (added.size() <= kInsertLimit) {
        for (Component* c : added)
            list.insert(std::upper_bound(list.begin(), list.end(), c, ComponentOrder), c);
        return;
    }
    std::stable_sort(added.begin(), added.end(), ComponentOrder);
    const std::size_t mid = list.size();
    list.insert(list.end(), added.begin(), added.end());
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(mid), list.end(),
                       ComponentOrder);
}

void World::RunStarts() {
    // Set before the first Start, so what a Start builds from data is given the next frame as its
    // start frame.
    _startsRan = true;
    MergePendingComponents();
    // Components made by a Start join _pendingComponents, not this list: they wait for a later frame.
    const std::size_t count = _unstarted.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _unstarted[i];
        // A component that fails a test stays in _unstarted and is tried again next frame, so one
        // on an inactive object starts on the first frame it is live.
        if (c->_started || !c->_awoken || c->_startFrame > _time.frameCount || !IsLive(c))
            continue;
        c->_started = true;
        _justStarted.push_back(c);
        c->Start();
    }
    if (_justStarted.empty())
        return;
    std::erase_if(_unstarted, [](const Component* c) { return c->_started; });
    // Joins the lists of all three phases, so a component's first updates follow its Start in the
    // same frame. Those with an empty callback drop out in RunPhase after one call.
    for (auto& list : _phaseLists) {
        MergeInOrder(list, _justStarted);
    }
    _justStarted.clear();
}

void World::RunPhase(Phase phase, void (Component::*callback)(), unsigned char idleBit) {
    // Indexes: nothing joins the list during the phase (components start only in RunStarts).
    std::vector<Component*>& list = _phaseLists[phase];
    bool idleFound = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // A component destroyed earlier in the phase is still in the list and still allocated; it
        // is skipped here and removed by FlushDestroyed.
        if (!IsLive(c))
            continue;
        (c->*callback)();
        // The base version marks a component whose type leaves the callback empty: it leaves the list.
        idleFound = idleFound || (c->_idlePhases & idleBit) != 0;
    }
    // Removal waits until the walk is over, since erasing inside it would shift the indexes.
    if (idleFound)
        std::erase_if(list, [idleBit](const Component* c) { return (c->_idlePhases & idleBit) != 0; });
}

void World::RunFixedUpdates() {
    _time.fixedAccumulator += _time.deltaTime;
    // Carries the remainder over: with a fixed step of 0.02, 0.005 left from before and a delta of
    // 0.05, it runs twice and keeps 0.015. The second condition prevents an endless loop when the
    // fixed step is zero.
    while (_time.fixedAccumulator >= _time.fixedDeltaTime && _time.fixedDeltaTime > 0.0f) {
        _time.fixedAccumulator -= _time.fixedDeltaTime;
        RunPhase(kFixedPhase, &Component::FixedUpdate, Component::kIdleFixedUpdate);
    }
}

void World::DestroyNow(GameObject& object) {
    if (!object._life->alive)
        return;
    TouchHierarchy();
    object._destroyRequested = true;
    // Children first, so a component's OnDestroy can still reach its parent.
    while (!object.transform().children().empty()) {
        GameObject& child = object.transform().children().back()->gameObject();
        // The recursive call detaches the child from this object, which shrinks the list and lets
        // the loop end.
        DestroyNow(child);
    }
    for (auto& c : object._components) {
        c->_destroyRequested = true;
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
        // A component that never awoke gets no OnDestroy.
        if (c->_awoken)
            c->OnDestroy();
        c->_life->alive = false;
    }
    object.transform().DetachFromParent();
    object._life->alive = false;
    // Memory stays allocated until the sweep. The flag is needed because CompleteSceneWork calls
    // DestroyNow directly, leaving the queues empty, and FlushDestroyed would otherwise return
    // early.
    _deathsPending = true;
}

void World::FlushDestroyed() {
    if (!_deathsPending && _destroyQueue.empty() && _componentDestroyQueue.empty())
        return;
    _deathsPending = false;
    // Destroying can destroy more (OnDestroy handlers), so drain until quiet.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (Component* c : components) {
            // It may have died already along with its object.
            if (!c->_life->alive)
                continue;
            TouchHierarchy();
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
            if (c->_awoken)
                c->OnDestroy();
            c->_life->alive = false;
        }
        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (GameObject* o : objects)
            DestroyNow(*o);
    }
    // Free what died: components first (drop from the update lists), then objects.
    bool anyDead = false;
    for (auto& c : _components)
        if (c && !c->_life->alive) {
            // Blanked rather than erased, to keep the pass simple; MergePendingComponents closes
            // the gaps at the end, before anything is compared.
            c = nullptr;
            anyDead = true;
        }
    const bool pendingDead =
        std::erase_if(_pendingComponents, [](const Component* c) { return !c->_life->alive; }) > 0;
    if (anyDead)
        _componentsDirty = true;
    if (anyDead || pendingDead)
        DropDeadFromTypeLists();
    // _unstarted and the phase lists hold components already merged into _components, so deaths
    // among the pending alone cannot concern them.
    if (anyDead) {
        const auto dead = [](const Component* c) { return !c->_life->alive; };
        std::erase_if(_unstarted, dead);
        for (auto& list : _phaseLists)
            std::erase_if(list, dead);
    }
    // Ownership ends here, so the raw pointer lists above must have been purged by now: their
    // tests read the components.
    for (auto& o : _objects) {
        if (o->_life->alive) {
            std::erase_if(o->_components,
                          [](const std::unique_ptr<Component>& c) { return !c->_life->alive; });
        }
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o->_life->alive; });
    if (_componentsDirty)
        MergePendingComponents();
}

void World::SetTimeScale(float scale) {
    // Negative scales become 0, which pauses scaled time. Listeners are told after the value is
    // stored and not at all when it is unchanged; deltaTime follows on the next Step.
    if (scale < 0.0f)
        scale = 0.0f;
    if (_time.timeScale == scale)
        return;
    _time.timeScale = scale;
    timeScaleChanged.Raise(scale);
}

std::uint64_t World::StepSerial() {
    return g_stepSerial;
}

void World::Step(float unscaledDeltaTime) {
    ++g_stepSerial;
    _time.unscaledDeltaTime = unscaledDeltaTime;
    _time.deltaTime = unscaledDeltaTime * _time.timeScale;
    // The first frame does not advance the clocks: with steps of 0.1, frame 0 runs at time 0 and
    // frame 1 at 0.1. Its deltaTime is set all the same.
    if (_time.frameCount > 0 || _time.unscaledTime > 0.0) {
        _time.unscaledTime += unscaledDeltaTime;
        _time.time += _time.deltaTime;
    }
    // Given before any phase runs, so routines started early in the frame do not see the previous
    // frame's times.
    _routines.SetClock(_time.time, _time.unscaledTime, _time.frameCount);
    _stepping = true;
    _startsRan = false;

    inputPhase.Raise();
    CompleteSceneWork();
    // Delayed destroys whose time has come join this frame's destruction.
    for (auto& d : _delayedDestroys)
        if (d.object && _time.time >= d.atTime - 1e-9) {
            // Queues the object for this frame's FlushDestroyed; the phases in between already
            // skip its components.
            Destroy(d.object.Get());
            d.object = nullptr;
        }
    std::erase_if(_delayedDestroys, [](const DelayedDestroy& d) { return !d.object; });
    RunStarts();
    RunFixedUpdates();
    RunPhase(kUpdatePhase, &Component::Update, Component::kIdleUpdate);
    tweenPhase.Raise();
    _routines.RunFramePhase(_time.time, _time.unscaledTime, _time.frameCount);
    RunPhase(kLatePhase, &Component::LateUpdate, Component::kIdleLateUpdate);
    // After the late updates and before rendering, so render handlers do not meet objects
    // destroyed this frame.
    FlushDestroyed();
    renderPhase.Raise();
    _routines.RunEndOfFramePhase(_time.frameCount);
    _stepping = false;
    // Advanced last, so between frames the count already names the coming frame, which
    // NextFrameForRequests relies on.
    ++_time.frameCount;
}

void World::Clear() {
    tearingDown.Raise();
    _routines.Clear();
    // Roots suffice, as DestroyNow takes the children with them. The objects stay allocated until
    // the loop further down.
    for (auto& o : _objects)
        if (o->_life->alive && !o->transform().parent())
            DestroyNow(*o);
    // The queues and lists hold raw pointers, so they are emptied before the objects are freed.
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    _components.clear();
    _pendingComponents.clear();
    _unstarted.clear();
    for (auto& list : _phaseLists)
        list.clear();
    _justStarted.clear();
    _typeLists.clear();
    _listsByType.clear();
    // Newest first: scene components subscribed to services are freed before the composition root
    // that owns the services (its scene loads first), so their connections end on live events.
    while (!_objects.empty())
        _objects.pop_back();
    // After the objects, which point to their scenes.
    _scenes.clear();
    _activeScene = nullptr;
    _pendingLoads.clear();
    _pendingUnloads.clear();
    // Last, and newest first: later services may hold earlier ones.
    while (!_keptAlive.empty())
        _keptAlive.pop_back();
}

}  // namespace Engine
