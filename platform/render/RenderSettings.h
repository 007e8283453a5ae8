#pragma once

#include "platform/assets/Asset.h"

namespace Engine {

// How finely the 3D world is drawn, set by designers in data: the world can be drawn at a share of
// the screen's pixels and stretched over it, under a 2D layer drawn at full resolution.
class RenderSettings final : public Asset {
public:
    // The world's share of the screen's width and height where nothing below applies, 0.25 to 1.
    float worldScale = 1.0f;
    // The same on a driver that rasterises on the CPU, where every pixel costs time on the CPU.
    float softwareWorldScale = 1.0f;
    // Most world pixels per point (a page unit on the web): a phone with 3 pixels per point then
    // draws the world at half its width and height. 0: no limit.
    float maxWorldDensity = 0.0f;

    template <class V>
    void Describe(V& v) {
        v.Field("worldScale", worldScale);
        v.Field("softwareWorldScale", softwareWorldScale);
        v.Field("maxWorldDensity", maxWorldDensity);
    }

    void OnLoaded(const ErrorSink& error) override;

    // The world's scale on a screen of pixelsPerPoint pixels per point (1 on a desktop), on a
    // software rasteriser or not.
    float WorldScaleFor(float pixelsPerPoint, bool softwareRasteriser) const;
};

}  // namespace Engine
