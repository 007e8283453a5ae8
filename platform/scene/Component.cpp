/*
 * Implements a component's enabled switch, type name and life flag, and passes its routines to the
 * world's scheduler.
 */
#include "platform/scene/Component.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"

namespace Engine {

Component::~Component() {
    // The token is shared, so its other holders can still read it after this object is gone.
    _life->alive = false;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (_gameObject)
        _gameObject->world().TouchHierarchy();
    // In these states only the flag changes; _enabledCalled keeps OnEnable and OnDisable
    // alternating.
    if (!_awoken || IsDestroyed() || !_gameObject->activeInHierarchy())
        return;
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        OnEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

std::string Component::TypeName() const {
    return TypeRegistry::NameOf(typeid(*this));
}

void Component::StartRoutine(Routine routine) {
    _gameObject->world().routines().Start(std::move(routine), Handle<IRoutineOwner>(Handle<Component>(this)));
}

void Component::StopAllRoutines() {
    _gameObject->world().routines().StopAll(this);
}

}  // namespace Engine
