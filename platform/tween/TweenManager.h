#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRecord.h"

namespace Engine {

class World;

// Runs the tweens of one world in its tween phase (after updates), in the order they were started.
// Lives on a hidden scene object that belongs to no scene, so it survives scene unloads and dies with
// the world (World::Clear, ~World). Tween records are pooled: starting a tween may allocate, running
// one does not.
class TweenManager final : public Component {
public:
    // The manager attached to world, or null.
    static TweenManager* For(const World& world);
    // Every live manager (one per world that tweens), for look-ups by target across worlds.
    static const std::vector<TweenManager*>& All();

    // Takes a record from the pool for a new running tween of this kind; the caller fills its target.
    Tween Create(TweenKind kind, float duration, TweenRecord*& record);
    // The record of a handle, or null once that tween has ended.
    TweenRecord* Resolve(std::uint32_t slot, std::uint32_t generation) const;

    // Ends one tween; with complete, first writes its end value and calls OnComplete.
    void Kill(TweenRecord& record, bool complete);
    // Ends every running tween whose id is id; returns how many. A null id matches nothing.
    int KillById(const void* id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* id) const;
    // Tweens not yet ended.
    int RunningCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One tween phase: advances every tween started before it by this frame's time.
    void Advance();
    void Step(TweenRecord& record, float dt);
    void Finish(TweenRecord& record);
    void EvaluateAt(TweenRecord& record, float t, bool forward);
    void Compact();

    std::vector<std::unique_ptr<TweenRecord>> _records;  // index is the handle's slot
    std::vector<std::uint32_t> _free;                    // ended slots, ready for reuse
    std::vector<std::uint32_t> _running;                 // slots in start order
    std::vector<std::uint32_t> _ending;                  // scratch list of Compact
    Connections _connections;
    bool _advancing = false;
};

}  // namespace Engine
