#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/goal/GoalDefinition.h"

namespace Scripts::Goal {

// One goal on screen: the kind's colour and how many of it are still to collect.
class GoalView final : public Engine::Component {
public:
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::Image* tileImage = nullptr;
    Engine::Text* countText = nullptr;
    int count = 0;  // tiles of the kind collected so far in this stage
    GoalDefinition def;

    template <class V>
    void Describe(V& v) {
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("tileImage", tileImage);
        v.Field("countText", countText);
    }

    void Initialize(const GoalDefinition& definition);
    // One more of the kind, until the goal's count is reached.
    void IncreaseCount();
    // Shows the number still to collect.
    void UpdateText();

protected:
    void Awake() override {
        if (!gameObjectCached)
            gameObjectCached = &gameObject();
    }
};

}  // namespace Scripts::Goal
