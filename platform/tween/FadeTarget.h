#pragma once

namespace Engine {

// Something whose opacity a tween can drive: UI images, canvas groups, materials.
class IFadeTarget {
public:
    virtual ~IFadeTarget() = default;
    // Current opacity, 0 transparent .. 1 opaque.
    virtual float GetAlpha() const = 0;
    // Sets the opacity; values outside 0..1 may arrive from overshooting eases.
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine
