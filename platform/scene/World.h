#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FrameTime.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Engine {

class Component;

// Builds the objects of a scene from data when its load completes; false when the name is unknown.
class ISceneBuilder {
public:
    virtual ~ISceneBuilder() = default;
    // Index of the scene in the build list, or -1 when there is none of that name.
    virtual int BuildIndexOf(const std::string& name) const = 0;
    // Name of the scene at a build index, or empty.
    virtual std::string NameAt(int buildIndex) const = 0;
    // Creates the scene's root objects (inside a BeginBuild/EndBuild of the world).
    virtual void Build(World& world, Scene& scene) = 0;
};

// The scene runtime: owns every scene object, runs the component lifecycle in the frame order,
// loads and unloads scenes, and resumes routines.
class World final : public IFrameClock {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running game (the last one constructed and still alive).
    static World* Current();
    // Numbers every world of the process from 1, never reused: state kept outside a world (the
    // SDK's set-up, remembered announcements) is tied to the world it belongs to by this number, which
    // a later world built at the same address does not share.
    std::uint64_t serial() const { return _serial; }

    // --- objects
    // Creates an active object under parent (or at the root of the target scene).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys the object and its children at the end of this frame, or after delay seconds of game time.
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    // Marks a tree as being built from data: its components are set up together at EndBuild.
    void BeginBuild(GameObject& root);
    void EndBuild(GameObject& root);
    // Sets up several trees together, all their components in one execution order.
    void EndBuild(const std::vector<GameObject*>& roots);
    // Finds an active object by name among every loaded object (first in creation order).
    GameObject* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    // Every component of type T (also those added this frame), in execution order, then creation order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        const TypeList& list = ListOf<T>();
        for (const auto* part : {&list.merged, &list.pending})
            for (Component* c : *part)
                if (includeInactive || IsLive(c))
                    out.push_back(ComponentAs<T>(c));
        return out;
    }

    // Calls fn(T&) for every live (active and enabled) component of type T, without allocating, in
    // the same order as FindComponents. The world keeps one list per type asked for, so the cost is
    // the number of such components, not the number of all components.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        const TypeList& list = ListOf<T>();
        // Indexes, not iterators: fn may add components (they join the pending list).
        for (std::size_t i = 0; i < list.merged.size(); ++i)
            if (Component* c = list.merged[i]; IsLive(c))
                fn(*ComponentAs<T>(c));
        for (std::size_t i = 0; i < list.pending.size(); ++i)
            if (Component* c = list.pending[i]; IsLive(c))
                fn(*ComponentAs<T>(c));
    }
    // The first live component of type T in that order, or null.
    template <class T>
    T* FirstComponent() const {
        const TypeList& list = ListOf<T>();
        for (const auto* part : {&list.merged, &list.pending})
            for (Component* c : *part)
                if (IsLive(c))
                    return ComponentAs<T>(c);
        return nullptr;
    }

    // Keeps something alive until every scene object is gone (the services, which scene components
    // may still unsubscribe from while they are destroyed).
    void KeepAlive(std::shared_ptr<void> owned) { _keptAlive.push_back(std::move(owned)); }

    // Fills a component's services before its Awake; set by the container once it composes.
    void SetInjector(std::function<void(Component&)> injector) { _injector = std::move(injector); }
    bool HasInjector() const { return static_cast<bool>(_injector); }

    // --- scenes
    void SetSceneBuilder(ISceneBuilder* builder) { _sceneBuilder = builder; }
    // Requests an additive load; it completes on a later frame. False (and an error logged) for an unknown
    // name.
    bool LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    bool LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    // Requests the unload of a loaded scene; it completes on a later frame. False when it is not loaded.
    bool UnloadSceneAsync(const std::string& name);
    bool UnloadSceneAsync(int buildIndex);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* ActiveScene() const { return _activeScene; }
    bool SetActiveScene(Scene* scene);
    int LoadedSceneCount() const { return static_cast<int>(_scenes.size()); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    bool HasPendingSceneWork() const { return !_pendingLoads.empty() || !_pendingUnloads.empty(); }
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // --- frame
    // Runs one frame of the given real length (seconds).
    void Step(float unscaledDeltaTime);
    // Counts every frame stepped by any world of the process (from 1), so a value read once per frame
    // can be keyed on it without mixing up two worlds' frames of the same number.
    static std::uint64_t StepSerial();
    FrameTime& time() override { return _time; }
    const FrameTime& time() const override { return _time; }
    void SetTimeScale(float scale) override;
    RoutineScheduler& routines() { return _routines; }
    // Phases that the platform's own systems hook into, in frame order.
    Event<> inputPhase;   // poll input
    Event<> tweenPhase;   // after updates
    Event<> renderPhase;  // after destruction
    Event<float> timeScaleChanged;

    // The first frame on which something asked for now may happen: this frame when asked between
    // frames, the next one when asked during a frame.
    int NextFrameForRequests() const { return _stepping ? _time.frameCount + 1 : _time.frameCount; }

    // Counts changes to the shape of the scene: objects made or destroyed, re-parented or re-ordered,
    // activated or deactivated, components added, enabled, disabled or destroyed. Layout caches
    // compare it to know whether their trees may have changed.
    std::uint64_t hierarchyVersion() const { return _hierarchyVersion; }
    // Versions are unique across every world of the process, so a cache never mistakes a new world
    // for the one it saw.
    void TouchHierarchy();

    // Destroys everything now (end of the game or of a test). Raises tearingDown first, while
    // everything is still alive.
    void Clear();
    // Raised by Clear (and so when the world is destroyed): what the process keeps for this world's
    // game beyond the world itself goes back to its state before the game.
    Event<> tearingDown;

private:
    friend class GameObject;
    friend class Component;

    struct PendingLoad {
        std::string name;
        int buildIndex;
        int dueFrame;
    };
    struct PendingUnload {
        Scene* scene;
        int dueFrame;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        double atTime;
    };

    // The components of one queried type (and of every type derived from it), kept in the order of
    // _components and _pendingComponents. Made on the first query for the type, then kept up to date
    // as components come and go.
    struct TypeList {
        bool (*matches)(const Component*) = nullptr;
        std::vector<Component*> merged;   // sorted as _components
        std::vector<Component*> pending;  // in registration order, as _pendingComponents
    };
    // A small number per queried C++ type, shared by every world.
    static std::size_t NextTypeSlot();
    template <class T>
    static std::size_t TypeSlot() {
        static const std::size_t slot = NextTypeSlot();
        return slot;
    }
    template <class T>
    static bool Matches(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    template <class T>
    static T* ComponentAs(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    const TypeList& ListOf() const {
        const std::size_t slot = TypeSlot<T>();
        if (slot < _typeLists.size() && _typeLists[slot])
            return *_typeLists[slot];
        return BuildTypeList(slot, &Matches<T>);
    }
    const TypeList& BuildTypeList(std::size_t slot, bool (*matches)(const Component*)) const;
    // The lists a component of this dynamic type belongs to (cached per type).
    const std::vector<std::size_t>& ListsFor(const Component& component) const;
    void DropDeadFromTypeLists();

    bool IsLive(const Component* c) const;
    void RegisterComponent(Component& component);
    void SetupComponent(Component& component);
    void SetupTrees(const std::vector<GameObject*>& roots);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void CompleteSceneWork();
    void RunStarts();
    void RunFixedUpdates();
    // The per-frame callbacks, each with its own list of the components that take part.
    enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
    // idleBit: the Component flag telling that the callback is not overridden.
    void RunPhase(Phase phase, void (Component::*callback)(), unsigned char idleBit);
    // Merges components (any order) into a list kept in the order of _components.
    static void MergeInOrder(std::vector<Component*>& list, std::vector<Component*>& added);
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void MergePendingComponents();
    Scene* TargetScene() const;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // sorted by execution order, then creation
    std::vector<Component*> _pendingComponents;
    // Each in the order of _components: those not started yet (Start runs on their first live
    // frame), and per phase the started ones not known to leave that callback empty. A frame walks
    // these instead of every component of the world four times.
    std::vector<Component*> _unstarted;
    std::vector<Component*> _phaseLists[kPhaseCount];
    std::vector<Component*> _justStarted;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<PendingLoad> _pendingLoads;
    std::vector<PendingUnload> _pendingUnloads;
    Scene* _activeScene = nullptr;
    Scene* _buildingScene = nullptr;
    ISceneBuilder* _sceneBuilder = nullptr;
    std::function<void(Component&)> _injector;
    FrameTime _time;
    RoutineScheduler _routines;
    std::uint64_t _nextSequence = 1;
    std::uint64_t _hierarchyVersion = 0;
    bool _componentsDirty = false;
    bool _deathsPending = false;
    std::vector<std::shared_ptr<void>> _keptAlive;
    // By TypeSlot; held by pointer so a list stays put while another is made during a walk.
    mutable std::vector<std::unique_ptr<TypeList>> _typeLists;
    mutable std::unordered_map<std::type_index, std::vector<std::size_t>> _listsByType;
    bool _stepping = false;
    bool _startsRan = false;  // this frame's first-frame callbacks have run  // inside Step(): what is asked
                              // for now happens from the next frame on
    std::uint64_t _serial = 0;
};

}  // namespace Engine
