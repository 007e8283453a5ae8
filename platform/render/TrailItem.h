#pragma once

#include <cstdint>

namespace Engine {

// A ribbon through consecutive points of RenderFrame::trailPoints, turned to face the camera,
// drawn unlit and blended.
struct TrailItem {
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
};

}  // namespace Engine
