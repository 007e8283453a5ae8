#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Engine {

// The scene's one directional light (shining along its object's +z), with ambient light and distance fog.
class Light final : public Component {
public:
    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;
    Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
    bool fog = true;
    Color fogColor{0.55f, 0.8f, 0.95f, 1.0f};
    float fogStart = 40.0f;  // world units from the camera where fog begins
    float fogEnd = 160.0f;   // where it is complete

    template <class V>
    void Describe(V& v) {
        v.Field("color", color);
        v.Field("intensity", intensity);
        v.Field("ambient", ambient);
        v.Field("fog", fog);
        v.Field("fogColor", fogColor);
        v.Field("fogStart", fogStart);
        v.Field("fogEnd", fogEnd);
    }
};

}  // namespace Engine
