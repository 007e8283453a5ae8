#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Score {

// A bare marker component for the score's place in a scene; nothing reads it.
class ScoreView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
    }
};

}  // namespace Scripts::Score
