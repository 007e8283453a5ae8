/*
 * Keeps one flag per interruption for the whole process and raises an event when a flag really
 * changes. The static methods share one state object, built on first use.
 */
#include "platform/app/Interruptions.h"

#include <cstring>

namespace Engine {
namespace {

// The order must match the enum, because positions are cast to values and back: index 2 is both
// "sideways" and Interruption::Sideways.
constexpr std::array<const char*, kInterruptionCount> kNames = {"minimised", "pageHidden", "sideways",
                                                                "contextLost"};

struct State {
    std::array<bool, kInterruptionCount> on{};
    Event<Interruption, bool> changed;
};

State& S() {
    static State state;
    return state;
}

std::size_t Index(Interruption interruption) {
    return static_cast<std::size_t>(interruption);
}

}  // namespace

const char* InterruptionName(Interruption interruption) {
    return kNames[Index(interruption)];
}

bool InterruptionFromName(const char* name, Interruption& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name && std::strcmp(name, kNames[i]) == 0) {
            // Written on a match alone; an unknown or null name leaves it untouched.
            out = static_cast<Interruption>(i);
            return true;
        }
    return false;
}

bool Interruptions::IsOn(Interruption interruption) {
    return S().on[Index(interruption)];
}

EventView<Interruption, bool> Interruptions::Changed() {
    return S().changed;
}

void Interruptions::Set(Interruption interruption, bool on) {
    bool& state = S().on[Index(interruption)];
    if (state == on)
        return;
    // Stored before raising, so a handler that calls IsOn sees the new value.
    state = on;
    S().changed.Raise(interruption, on);
}

void Interruptions::Reset() {
    S().on = {};
}

}  // namespace Engine
