/*
 * Drives coroutines from two points of the frame. Start runs a routine to its first wait, and Park
 * turns that wait into a frame number or a due time; the two phase methods then resume what is due
 * and park it again. A pass only flags finished or stopped entries, and Compact drops them once no
 * pass is running.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace Engine {

void RoutineScheduler::Start(Routine routine, Component* owner) {
    auto entry = std::make_unique<Entry>();
    entry->routine = std::move(routine);
    entry->owner = Handle<Component>(owner);
    entry->hasOwner = owner != nullptr;
    // The first stretch runs at once, without a look at the owner; a routine that finishes here is
    // never stored.
    entry->routine.Resume();
    if (entry->routine.Done())
        return;
    Park(*entry, _time, _unscaledTime, _frame);
    _entries.push_back(std::move(entry));
}

void RoutineScheduler::Park(Entry& entry, double time, double unscaledTime, int frame) {
    entry.suspendedFrame = frame;
    const auto& p = entry.routine.promise();
    // A timed wait counts from the clock passed in: 0.5 s parked at time 10.0 is due at 10.5.
    if (p.wait == RoutineWait::Seconds)
        entry.resumeAt = time + p.seconds;
    if (p.wait == RoutineWait::RealSeconds)
        entry.resumeAt = unscaledTime + p.seconds;
}

bool RoutineScheduler::OwnerGone(const Entry& entry) const {
    if (!entry.hasOwner)
        return false;
    const Component* owner = entry.owner.Get();
    return !owner || owner->IsDestroyed() || !owner->gameObject().activeInHierarchy();
}

void RoutineScheduler::RunFramePhase(double time, double unscaledTime, int frame) {
    _time = time;
    _unscaledTime = unscaledTime;
    _frame = frame;
    ++_running;
    // Routines started during this phase wait for a later frame, so walk only the ones present now.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Resume may call Start and grow _entries; the reference stays valid because the vector
        // moves only the pointers.
        Entry& e = *_entries[i];
        if (e.stopped)
            continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        const auto wait = e.routine.promise().wait;
        bool due = false;
        if (wait == RoutineWait::NextFrame)
            due = frame > e.suspendedFrame;
        // The 1e-9 absorbs rounding in the clock: a wait due at 10.5 also resumes at
        // 10.4999999999.
        if (wait == RoutineWait::Seconds)
            due = time >= e.resumeAt - 1e-9;
        if (wait == RoutineWait::RealSeconds)
            due = unscaledTime >= e.resumeAt - 1e-9;
        if (!due)
            continue;
        e.routine.Resume();
        if (e.routine.Done())
            e.stopped = true;
        else
            Park(e, time, unscaledTime, frame);
    }
    --_running;
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase(int frame) {
    ++_running;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *_entries[i];
        if (e.stopped || e.routine.promise().wait != RoutineWait::EndOfFrame)
            continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        e.routine.Resume();
        if (e.routine.Done())
            e.stopped = true;
        else
            Park(e, _time, _unscaledTime, frame);
    }
    --_running;
    Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // The hasOwner test keeps StopAll(nullptr) from matching ownerless routines.
    for (auto& e : _entries)
        if (e->hasOwner && e->owner.Raw() == owner)
            e->stopped = true;
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing during a pass would shift the indices its loop walks and could destroy a coroutine
    // that is still running.
    if (_running > 0)
        return;
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
}

}  // namespace Engine
