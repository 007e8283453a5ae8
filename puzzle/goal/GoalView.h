#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shared/goal/GoalDefinition.h"

namespace Scripts::Goal {

// One goal on screen: the kind's colour and how many of it are still to collect; once none are
// left the number gives way to a tick, which pops in when the last one is collected.
class GoalView final : public Engine::Component {
public:
    Engine::GameObject* gameObjectCached = nullptr;
    Engine::Image* tileImage = nullptr;
    Engine::Text* countText = nullptr;
    Engine::GameObject* reachedMark = nullptr;  // the tick shown in place of the count once it is met
    Engine::Image* panelImage = nullptr;        // the badge's own plate, tinted once the goal is met
    Engine::Color reachedPanelColor{0.8f, 0.96f, 0.8f, 0.95f};
    int count = 0;  // tiles of the kind collected so far in this stage
    GoalDefinition def;

    template <class V>
    void Describe(V& v) {
        v.Field("gameObjectCached", gameObjectCached);
        v.Field("tileImage", tileImage);
        v.Field("countText", countText);
        v.Field("reachedMark", reachedMark);
        v.Field("panelImage", panelImage);
        v.Field("reachedPanelColor", reachedPanelColor);
    }

    void Initialize(const GoalDefinition& definition);
    // One more of the kind, until the goal's count is reached.
    void IncreaseCount();
    // Shows the number still to collect, or the tick when none is left.
    void UpdateText();
    bool IsReached() const { return count >= def.count; }

private:
    Engine::Color _panelColor;  // the plate's colour from the template, shown while the goal is open
    static constexpr float popDuration = 0.3f;  // seconds the tick takes to pop in

protected:
    void Awake() override {
        if (!gameObjectCached)
            gameObjectCached = &gameObject();
        if (panelImage)
            _panelColor = panelImage->color;
    }
};

}  // namespace Scripts::Goal
