#pragma once

namespace Engine {

// What a routine runs for (a scene component): the scheduler asks it before every resume, and drops
// the routine unresumed once the owner says no or is gone.
class IRoutineOwner {
public:
    // False once the owner is destroyed or inactive.
    virtual bool RoutinesMayRun() const = 0;

protected:
    ~IRoutineOwner() = default;
};

}  // namespace Engine
