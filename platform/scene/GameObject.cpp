/*
 * Tracks whether an object is active through its ancestors and tells its components when that
 * changes. SetActive and re-parenting both compare the state before and after, then walk the
 * subtree through PropagateActivation. The answer is cached against the world's hierarchy version,
 * so a change must touch the hierarchy before the state is read again.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name)
    : _world(world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    _life->alive = false;
}

Scene* GameObject::scene() const {
    const Transform* t = &_transform;
    while (t->parent())
        t = t->parent();
    return t->gameObject()._scene;
}

bool GameObject::activeInHierarchy() const {
    // Kept until the world's hierarchy changes (every activation and re-parenting changes it).
    const std::uint64_t version = _world.hierarchyVersion();
    if (_activeVersion == version)
        return _activeInHierarchy;
    bool active = true;
    for (const Transform* t = &_transform; t && active; t = t->parent())
        active = t->gameObject()._activeSelf;
    _activeInHierarchy = active;
    _activeVersion = version;
    return active;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    // Has to be read before the flag changes; TouchHierarchy then outdates the cached answer so
    // the second read walks the ancestors again.
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    _world.TouchHierarchy();
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
}

void GameObject::OnParentChanged(bool wasActive) {
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (_building || IsDestroyed())
        return;
    // Only objects whose own flag is set change state with their ancestors.
    if (!_activeSelf)
        return;
    // Indexing stays valid if a callback adds a component and the vector reallocates, where an
    // iterator would not.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (nowActive)
            _world.Activate(c);
        else
            _world.Deactivate(c);
    }
    for (std::size_t i = 0; i < _transform.children().size(); ++i)
        _transform.children()[i]->gameObject().PropagateActivation(nowActive);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    _world.TouchHierarchy();
    _components.push_back(std::move(component));
    // The component already knows its object and sits in the list by now, so setup code can reach
    // its siblings. While building, setup is left for later.
    _world.RegisterComponent(c);
    if (!_building)
        _world.SetupComponent(c);
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const Transform* t = _transform.parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace Engine
