/*
 * Keeps references to the pieces of a slot's frame so that they can be switched one by one.
 * Described data may supply them all, and Awake fills in its own object, its transform and the
 * four sides where they are still null.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Scripts::Holder {

// The frame pieces of one holder, switched by its place in the row.
class PartView final : public Engine::Component {
public:
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::Transform* transformCached = nullptr;
    Engine::GameObject* background = nullptr;
    // Awake looks for a side only while it is null, and a child that is not found leaves it null.
    Engine::GameObject* top = nullptr;
    Engine::GameObject* bottom = nullptr;
    Engine::GameObject* right = nullptr;
    Engine::GameObject* left = nullptr;
    // Awake has no lookup for the corners, the background or the portals.
    Engine::GameObject* topRight = nullptr;
    Engine::GameObject* topLeft = nullptr;
    Engine::GameObject* bottomRight = nullptr;
    Engine::GameObject* bottomLeft = nullptr;
    Engine::GameObject* rightPortal = nullptr;
    Engine::GameObject* leftPortal = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("transformCached", transformCached);
        v.Field("background", background);
        v.Field("top", top);
        v.Field("bottom", bottom);
        v.Field("right", right);
        v.Field("left", left);
        v.Field("topRight", topRight);
        v.Field("topLeft", topLeft);
        v.Field("bottomRight", bottomRight);
        v.Field("bottomLeft", bottomLeft);
        v.Field("rightPortal", rightPortal);
        v.Field("leftPortal", leftPortal);
    }

protected:
    void Awake() override;
};

}  // namespace Scripts::Holder
