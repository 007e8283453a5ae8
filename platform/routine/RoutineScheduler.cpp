/*
 * Pools the memory of coroutine frames and decides when each suspended routine runs again. Start
 * runs a routine up to its first suspension, and Park then notes when it suspended or when it is
 * due. The two phase functions walk _entries, resume what is due and park it again. A routine that
 * ended or lost its owner is first marked stopped; Compact later moves its entry to _spare, where
 * Start picks it up again. _running holds Compact back while a phase is walking the list.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

namespace Engine {

namespace RoutineFrames {
// Under AddressSanitizer every frame comes from the heap, so a frame used after its end is caught.
#if defined(__SANITIZE_ADDRESS__)
void* Allocate(std::size_t size) {
    return ::operator new(size);
}
void Free(void* frame, std::size_t) noexcept {
    ::operator delete(frame);
}
#else
namespace {
// Frames are rounded up to a multiple of kGrain; larger ones go to the heap every time.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;
struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* g_free[kClasses] = {};

// Rounds up to whole grains: 1 to 64 bytes give class 1, 65 give class 2. The largest pooled class
// is 31 (1984 bytes); from 1985 bytes on the result is 32 and the heap serves the frame.
std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}
}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses)
        return ::operator new(size);
    if (FreeBlock* block = g_free[c]) {
        g_free[c] = block->next;
        return block;
    }
    // The block gets the full size of its class, not the size asked for: a 100-byte frame takes
    // 128 bytes, so a later frame of 120 bytes can reuse it.
    return ::operator new(c* kGrain);
}
// The size must be the one given to Allocate, since it alone tells whether the block belongs to
// the heap or to which list.
void Free(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    // The link is written into the dead frame's own first bytes, so keeping a block needs no extra
    // memory.
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = g_free[c];
    g_free[c] = block;
}
#endif
}  // namespace RoutineFrames

void RoutineScheduler::Start(Routine routine, Handle<IRoutineOwner> owner) {
    // Records of ended routines are reused: starting one in play allocates nothing.
    std::unique_ptr<Entry> entry;
    if (_spare.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(_spare.back());
        _spare.pop_back();
    }
    entry->routine = std::move(routine);
    // Remembered apart from the handle, so that an owner destroyed later can be told from no owner
    // at all. It is read before the handle is moved from.
    entry->hasOwner = owner.Raw() != nullptr;
    entry->owner = std::move(owner);
    // A reused entry still carries the values of its last routine, so each field is set anew.
    entry->resumeAt = 0.0;
    entry->suspendedFrame = 0;
    entry->stopped = false;
    entry->routine.Resume();
    if (entry->routine.Done()) {
        Recycle(std::move(entry));
        return;
    }
    Park(*entry, _time, _unscaledTime, _frame);
    _entries.push_back(std::move(entry));
}

void RoutineScheduler::Recycle(std::unique_ptr<Entry> entry) {
    // Assigning an empty routine destroys the coroutine: its locals are destructed and its frame
    // goes back to RoutineFrames now, not when the entry is reused.
    entry->routine = Routine{};
    entry->owner = Handle<IRoutineOwner>{};
    _spare.push_back(std::move(entry));
}

void RoutineScheduler::Park(Entry& entry, double time, double unscaledTime, int frame) {
    entry.suspendedFrame = frame;
    const auto& p = entry.routine.promise();
    if (p.wait == RoutineWait::Seconds)
        entry.resumeAt = time + p.seconds;
    if (p.wait == RoutineWait::RealSeconds)
        entry.resumeAt = unscaledTime + p.seconds;
}

bool RoutineScheduler::OwnerGone(const Entry& entry) const {
    if (!entry.hasOwner)
        return false;
    const IRoutineOwner* owner = entry.owner.Get();
    return !owner || !owner->RoutinesMayRun();
}

void RoutineScheduler::RunFramePhase(double time, double unscaledTime, int frame) {
    _time = time;
    _unscaledTime = unscaledTime;
    _frame = frame;
    ++_running;
    // Routines started during this phase wait for a later frame, so walk only the ones present now.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives a Start made by the resumed routine: growing _entries moves the
        // pointers, not the entries they own.
        Entry& e = *_entries[i];
        if (e.stopped)
            continue;
        if (OwnerGone(e)) {
            e.stopped = true;
            continue;
        }
        const auto wait = e.routine.promise().wait;
        bool due = false;
        // Strictly later: a routine parked in frame 7 is not due in frame 7 but in frame 8.
        if (wait == RoutineWait::NextFrame)
            due = frame > e.suspendedFrame;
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

void RoutineScheduler::StopAll(const IRoutineOwner* owner) {
    // Only marks, so a routine may call this while a phase runs: the walk skips marked entries and
    // the Compact at its end drops them. Routines started without an owner are not touched.
    for (auto& e : _entries)
        if (e->hasOwner && e->owner.Raw() == owner)
            e->stopped = true;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_running > 0)
        return;
    // Closes the gaps in place and keeps the order. kept is never ahead of the element being read,
    // so a move only lands on a slot already emptied or on the element itself, which unique_ptr
    // survives.
    std::size_t kept = 0;
    for (auto& e : _entries) {
        if (e->stopped)
            Recycle(std::move(e));
        else
            _entries[kept++] = std::move(e);
    }
    _entries.resize(kept);
}

}  // namespace Engine
