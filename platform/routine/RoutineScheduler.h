#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/routine/IRoutineOwner.h"
#include "platform/routine/Routine.h"

namespace Engine {

// Keeps suspended routines and resumes each when its wait is over. A routine with an owner stops
// (is dropped unresumed) once the owner is destroyed or inactive.
class RoutineScheduler final {
public:
    // Runs the routine until its first suspension, then keeps it. owner may be null.
    void Start(Routine routine, Handle<IRoutineOwner> owner);
    // The clocks of the frame now starting; routines started during it count their waits from here.
    void SetClock(double time, double unscaledTime, int frame) {
        _time = time;
        _unscaledTime = unscaledTime;
        _frame = frame;
    }
    // Resumes routines waiting for the next frame or for a time that has come.
    void RunFramePhase(double time, double unscaledTime, int frame);
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFramePhase(int frame);
    void StopAll(const IRoutineOwner* owner);
    void Clear() {
        _entries.clear();
        _spare.clear();
    }
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        Routine routine;
        Handle<IRoutineOwner> owner;
        bool hasOwner = false;
        double resumeAt = 0.0;
        int suspendedFrame = 0;
        bool stopped = false;
    };
    void Park(Entry& entry, double time, double unscaledTime, int frame);
    bool OwnerGone(const Entry& entry) const;
    void Compact();
    void Recycle(std::unique_ptr<Entry> entry);

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::unique_ptr<Entry>> _spare;  // ended, kept for the next Start
    double _time = 0.0;
    double _unscaledTime = 0.0;
    int _frame = 0;
    int _running = 0;
};

}  // namespace Engine
