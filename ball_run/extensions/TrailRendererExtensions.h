#pragma once

#include "platform/graphics/TrailRenderer.h"
#include "platform/scene/Component.h"

namespace Scripts::Extensions {

struct TrailRendererExtensions {
    // Drops every point of the trail and restores its point lifetime two frame ends later, run as a
    // routine of host, so that a jump of the trail's object draws no streak.
    static void Reset(Engine::TrailRenderer& trail, Engine::Component& host);
};

}  // namespace Scripts::Extensions
