#pragma once

#include <vector>

#include "platform/scene/Transform.h"
#include "shared/platform/PlatformView.h"

namespace Scripts::Platform {

// Runtime state of one spawned ring.
struct RingData {
    bool isVisible = false;  // the show animation has completed
    bool isShowing = false;  // the show animation runs
    float rotationSpeed = 0.0f;
    std::vector<PlatformView*> platforms;  // in creation order
};

// One ring and its data; the ring map keeps these in ring-index order.
struct RingEntry {
    Engine::Transform* ring = nullptr;
    RingData data;
};

// Rings of the current stage in ring-index order; only ever emptied whole.
using RingMap = std::vector<RingEntry>;

}  // namespace Scripts::Platform
