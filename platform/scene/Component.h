#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/routine/IRoutineOwner.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class Routine;
class UiBehaviour;

// Base of every scene component. Lifecycle: Awake (created, after the container filled it), OnEnable,
// Start (before the first update), Update, LateUpdate, OnDisable, OnDestroy. Callbacks of components
// with a lower ExecutionOrder run first; equal orders run in creation order.
class Component : public IRoutineOwner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();
    // Not destroyed, and on an object active in the hierarchy: its routines go on.
    bool RoutinesMayRun() const override { return !IsDestroyed() && _gameObject->activeInHierarchy(); }

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return _gameObject->transform(); }
    const std::string& name() const { return _gameObject->name(); }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

    // The registered type name ("BallView"), or the C++ type name when not registered.
    std::string TypeName() const;
    virtual int ExecutionOrder() const { return 0; }
    // Counts up as components are added to the world: sorts equal execution orders.
    std::uint64_t creationSequence() const { return _sequence; }
    // This component as a UI element, or null: a virtual call where hot walks would otherwise cast.
    virtual UiBehaviour* AsUiBehaviour() { return nullptr; }

    template <class T>
    T* GetComponent() const {
        return _gameObject->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return _gameObject->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return _gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return _gameObject->GetComponentsInChildren<T>(includeInactive);
    }

    // Runs a routine owned by this component: it stops when the component is destroyed or its object
    // deactivated.
    void StartRoutine(Routine routine);
    // Stops every routine this component started.
    void StopAllRoutines();

    const std::shared_ptr<LifeToken>& LifeOf() const { return _life; }
    bool IsDestroyed() const { return !_life->alive || _destroyRequested; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the component's type does not override them, so the world
    // stops calling them (an override must not call these).
    virtual void Update() { _idlePhases |= kIdleUpdate; }
    virtual void LateUpdate() { _idlePhases |= kIdleLateUpdate; }
    virtual void FixedUpdate() { _idlePhases |= kIdleFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    std::uint64_t _sequence = 0;
    int _startFrame = 0;  // Start runs on this frame at the earliest
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;
    bool _destroyRequested = false;
    static constexpr unsigned char kIdleUpdate = 1;
    static constexpr unsigned char kIdleLateUpdate = 2;
    static constexpr unsigned char kIdleFixedUpdate = 4;
    unsigned char _idlePhases = 0;  // the per-frame callbacks found not overridden
};

}  // namespace Engine
