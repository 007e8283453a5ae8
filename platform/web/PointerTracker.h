#pragma once

#include <array>
#include <cstddef>

#include "platform/math/Vector2.h"

namespace Engine {

// One finger as the game's pointer. The first finger down is the pointer until it lifts; other
// fingers are ignored. Events arrive between frames in any number; each frame takes the pointer's
// state once, and a press or release that the frame would otherwise swallow (down and up between
// two frames) is kept for the next frame, so every tap is seen held for at least one frame.
class PointerTracker final {
public:
    // A touch (id >= 0) or the mouse (kMouseId) going down, moving or lifting, at a framebuffer
    // position (origin bottom-left).
    void Down(int id, const Vector2& position);
    void Move(int id, const Vector2& position);
    void Up(int id, const Vector2& position);
    // A touch the browser took away (a system gesture): ends the press where it last was.
    void Cancel(int id);

    // This frame's pointer: held, and where it is.
    void TakeFrame(bool& held, Vector2& position);

    static constexpr int kMouseId = -1;

private:
    enum class Kind { Down, Move, Up };
    struct Pending {
        Kind kind;
        Vector2 position;
    };
    void Push(Kind kind, const Vector2& position);

    // Presses and releases kept for later frames; past this many only the position is kept.
    static constexpr std::size_t kMaxPending = 32;

    std::array<Pending, kMaxPending> _pending{};
    std::size_t _count = 0;
    int _activeId = 0;
    bool _active = false;  // a finger (or the mouse) is the pointer now, as far as events go
    bool _held = false;    // what the frames have been told
    Vector2 _position;
};

}  // namespace Engine
