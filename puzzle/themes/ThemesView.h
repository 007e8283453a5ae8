#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Themes {

// A bare anchor for themed scene content, with its own transform and object stored by the template.
class ThemesView final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* gameObjectCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("gameObjectCached", gameObjectCached);
    }
};

}  // namespace Scripts::Themes
