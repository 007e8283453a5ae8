#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/scene/Component.h"

namespace Scripts::Environment {

// The tube's scene view: a tube of diameter 1 and length 1 centred on its origin, open along z.
class EnvironmentView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::Renderer* rendererCached = nullptr;  // the first renderer on the view or below it

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("rendererCached", rendererCached);
    }

protected:
    void Awake() override;
};

}  // namespace Scripts::Environment
