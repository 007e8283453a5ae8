/*
 * Checks the world-scale settings once loaded and turns them into the scale for a given screen;
 * bad values are only reported, so the clamp still bounds what drawing gets.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GlRenderer.h"

namespace Engine {

void RenderSettings::OnLoaded(const ErrorSink& error) {
    const auto scale = [&](const char* field, float value) {
        // Written as a negated range test so that NaN, which fails every comparison, is reported
        // too.
        if (!(value >= GlRenderer::kMinWorldScale && value <= 1.0f))
            error(field, "a share of the screen from 0.25 to 1");
    };
    scale("worldScale", worldScale);
    scale("softwareWorldScale", softwareWorldScale);
    if (!(maxWorldDensity >= 0.0f) || !std::isfinite(maxWorldDensity))
        error("maxWorldDensity", "a number of pixels per point, 0 or more");
}

float RenderSettings::WorldScaleFor(float pixelsPerPoint, bool softwareRasteriser) const {
    float scale = softwareRasteriser ? softwareWorldScale : worldScale;
    // With a limit of 1.5, 3 pixels per point at scale 1 gives 1.5 / 3 = 0.5.
    if (maxWorldDensity > 0.0f && pixelsPerPoint * scale > maxWorldDensity)
        scale = maxWorldDensity / pixelsPerPoint;
    return std::clamp(scale, GlRenderer::kMinWorldScale, 1.0f);
}

}  // namespace Engine
