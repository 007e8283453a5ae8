#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class Transform;

// Counts changes to the values the UI layout reads (transforms of laid-out objects, rectangles,
// canvas-group and layout-group settings): their writers bump it, so the layout tells whether its
// latest pass still stands by comparing one number instead of every value. Process-wide and only
// ever counting up, so it never repeats across worlds.
class LayoutVersion final {
public:
    static std::uint64_t Current() { return s_version; }
    static void Bump() { ++s_version; }
    // The number of the latest layout pass: a transform stamped with it was read by that pass, so
    // its changes count (transforms of world objects, never laid out, change freely).
    static std::uint64_t LatestPass() { return s_latestPass; }
    static void SetLatestPass(std::uint64_t pass) { s_latestPass = pass; }

    // A change that needs only one element laid out again, with what is under it: its pose (a
    // swing, a tween), or its rectangle (resized: a layout group placing it places its siblings
    // too, so its parent is laid out again then). The next request lays out just those; past
    // kMaxDirty elements, or when anything else changed, everything.
    struct DirtyElement {
        Transform* transform;
        bool resized;
    };
    static constexpr std::size_t kMaxDirty = 16;
    static void MarkDirty(Transform* transform, bool resized) {
        for (std::size_t i = 0; i < s_dirtyCount; ++i)
            if (s_dirty[i].transform == transform) {
                s_dirty[i].resized = s_dirty[i].resized || resized;
                return;
            }
        if (s_dirtyCount == kMaxDirty) {
            Bump();
            return;
        }
        s_dirty[s_dirtyCount++] = {transform, resized};
    }
    static std::size_t DirtyCount() { return s_dirtyCount; }
    static const DirtyElement& DirtyAt(std::size_t i) { return s_dirty[i]; }
    static void ClearDirty() { s_dirtyCount = 0; }

private:
    static inline std::uint64_t s_version = 1;
    static inline std::uint64_t s_latestPass = 0;
    static inline DirtyElement s_dirty[kMaxDirty] = {};
    static inline std::size_t s_dirtyCount = 0;
};

}  // namespace Engine
