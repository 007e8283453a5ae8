#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Transform.h"

namespace Engine {

class Component;
class Scene;
class World;

// A named node of the scene tree with a transform and components.
class GameObject final {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    World& world() const { return _world; }
    // The scene of the tree's root object.
    Scene* scene() const;
    void SetScene(Scene* scene) { _scene = scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; it is set up at once (filled by the container, then Awake) unless the
    // object is part of a tree still being built from data.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    void AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>())
                return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const Transform* child : _transform.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Calls fn(T&) for every T on this object and its descendants, in the order of
    // GetComponentsInChildren, without building a list. fn must not add or remove children.
    template <class T, class F>
    void ForEachComponentInChildren(F&& fn, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                fn(*t);
        for (const Transform* child : _transform.children())
            child->gameObject().ForEachComponentInChildren<T>(fn, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    const std::shared_ptr<LifeToken>& LifeOf() const { return _life; }
    bool IsDestroyed() const { return !_life->alive || _destroyRequested; }
    // Scene path of this object: names from the root, separated by '/'.
    std::string Path() const;

private:
    friend class World;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (const Transform* child : _transform.children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void OnParentChanged(bool wasActive);
    void PropagateActivation(bool nowActive);

    World& _world;
    std::string _name;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    Scene* _scene = nullptr;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _building = false;                  // part of a tree being instantiated from data: setup is deferred
    mutable bool _activeInHierarchy = true;  // as of _activeVersion
    mutable std::uint64_t _activeVersion = 0;  // the world's hierarchy version it was found at
};

}  // namespace Engine
