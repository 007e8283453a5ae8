#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace Scripts::Themes {

// The look of a stage: materials of the ball, tube and platforms, the camera background and a UI tint.
class ThemeConfig final : public Engine::Asset {
public:
    Engine::Material* ballMaterial = nullptr;
    Engine::Material* environmentMaterial = nullptr;
    Engine::Material* platformMaterial = nullptr;
    Engine::Color cameraColor = Engine::Color::Black();
    Engine::Color uiColor = Engine::Color::White();

    template <class V>
    void Describe(V& v) {
        v.Field("ballMaterial", ballMaterial);
        v.Field("environmentMaterial", environmentMaterial);
        v.Field("platformMaterial", platformMaterial);
        v.Field("cameraColor", cameraColor);
        v.Field("uiColor", uiColor);
    }
};

}  // namespace Scripts::Themes
