#include "platform/web/PointerTracker.h"

namespace Engine {

void PointerTracker::Down(int id, const Vector2& position) {
    if (_active)
        return;
    _active = true;
    _activeId = id;
    Push(Kind::Down, position);
}

void PointerTracker::Move(int id, const Vector2& position) {
    if (_active && id == _activeId)
        Push(Kind::Move, position);
}

void PointerTracker::Up(int id, const Vector2& position) {
    if (!_active || id != _activeId)
        return;
    _active = false;
    Push(Kind::Up, position);
}

void PointerTracker::Cancel(int id) {
    if (!_active || id != _activeId)
        return;
    const Vector2 last = _count > 0 ? _pending[_count - 1].position : _position;
    Up(id, last);
}

// Moves in a row fold into the newest one: a frame shows only where the finger ended up.
void PointerTracker::Push(Kind kind, const Vector2& position) {
    if (kind == Kind::Move && _count > 0 && _pending[_count - 1].kind == Kind::Move) {
        _pending[_count - 1].position = position;
        return;
    }
    if (_count < kMaxPending) {
        _pending[_count++] = Pending{kind, position};
        return;
    }
    // Full of presses and releases (a storm of taps): the newest position still counts.
    _pending[_count - 1].position = position;
}

void PointerTracker::TakeFrame(bool& held, Vector2& position) {
    std::size_t used = 0;
    bool changed = false;
    for (; used < _count; ++used) {
        const Pending& e = _pending[used];
        const bool edge = e.kind != Kind::Move;
        // A second press or release in one frame waits: the frame shows the first one.
        if (edge && changed)
            break;
        _position = e.position;
        if (edge) {
            _held = e.kind == Kind::Down;
            changed = true;
        }
    }
    for (std::size_t i = used; i < _count; ++i)
        _pending[i - used] = _pending[i];
    _count -= used;
    held = _held;
    position = _position;
}

}  // namespace Engine
