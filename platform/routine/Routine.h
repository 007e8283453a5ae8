#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/routine/Coroutine.h"

namespace Engine {

class RoutineScheduler;

// Storage for the frames of routines: blocks of a few sizes kept for reuse once a routine ends, so
// starting a routine in play allocates nothing once as many have run at once before. Main thread only.
namespace RoutineFrames {
void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;
}  // namespace RoutineFrames

// When a suspended routine wants to be resumed.
enum class RoutineWait { None, NextFrame, Seconds, RealSeconds, EndOfFrame };

// A timed sequence written as a C++20 coroutine and resumed by the engine:
//   co_await NextFrame{};  co_await WaitSeconds{0.5f};  co_await EndOfFrame{};
class Routine {
public:
    struct promise_type {
        promise_type() = default;
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrames::Free(frame, size);
        }
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineWait wait = RoutineWait::None;
        double seconds = 0.0;
        std::exception_ptr error;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !_handle || _handle.done(); }
    // Runs until the next suspension; rethrows what the routine threw.
    void Resume() {
        if (Done())
            return;
        _handle.promise().wait = RoutineWait::None;
        _handle.resume();
        if (_handle.promise().error)
            std::rethrow_exception(std::exchange(_handle.promise().error, nullptr));
    }
    promise_type& promise() const { return _handle.promise(); }

private:
    void Reset() {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = wait;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame, in the routine phase.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::NextFrame, 0.0}; }
};
// Resume once this many seconds of game (scaled) time have passed.
struct WaitSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::Seconds, seconds}; }
};
// Resume once this many seconds of real (unscaled) time have passed.
struct WaitRealSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::RealSeconds, seconds}; }
};
// Resume at the end of this frame, after rendering.
struct EndOfFrame {
    detail::WaitAwaiter operator co_await() const noexcept { return {RoutineWait::EndOfFrame, 0.0}; }
};

}  // namespace Engine
