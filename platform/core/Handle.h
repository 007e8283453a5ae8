#pragma once

#include <memory>

namespace Engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// A weak reference to a scene object or component: tests as dead once the target is destroyed,
// so holding one across frames never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->LifeOf() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : _target(other.Raw()), _life(other.Life()) {}

    // True while the target exists and has not been destroyed.
    bool IsAlive() const { return _life && _life->alive; }
    explicit operator bool() const { return IsAlive(); }
    T* Get() const { return IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Handle& o) const { return _target == o._target; }
    bool operator==(const T* o) const { return _target == o; }

    T* Raw() const { return _target; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

private:
    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace Engine
