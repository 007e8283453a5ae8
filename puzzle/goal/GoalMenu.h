#pragma once

#include "platform/scene/Component.h"
#include "puzzle/goal/IGoalService.h"

namespace Scripts::Goal {

// The panel the goal widgets are placed in; registers itself on its first frame. It stands the
// widgets in one centred row, or in two when one row would shrink them below minRowScale, scaled to
// fit its width (GoalBadgeLayout), so that every goal of a stage stays on screen.
class GoalMenu final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;
    float spacing = 24.0f;     // reference pixels between badges, and between the two rows
    float minRowScale = 0.8f;  // smallest scale a single row may take before it wraps to two rows

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
        v.Field("spacing", spacing);
        v.Field("minRowScale", minRowScale);
    }

    void Construct(IGoalService& service) { _service = &service; }

    // Places the live widgets below the panel for its current width.
    void Arrange();

protected:
    void Awake() override {
        if (!transformCached)
            transformCached = &transform();
    }
    void Start() override {
        if (_service)
            _service->RegisterAndSpawn(*this);
    }
    // Every frame, after the widgets of a new stage are spawned and with the panel's latest width;
    // unchanged places write nothing, so the layout only runs again when something moved.
    void LateUpdate() override { Arrange(); }

private:
    IGoalService* _service = nullptr;
};

}  // namespace Scripts::Goal
