#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/scene/Component.h"

namespace Scripts::Platform {

// One platform piece of a ring; the ball must not touch it.
class PlatformView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::Renderer* rendererCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("rendererCached", rendererCached);
    }

protected:
    void Awake() override;
};

}  // namespace Scripts::Platform
