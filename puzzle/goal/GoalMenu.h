#pragma once

#include "platform/scene/Component.h"
#include "puzzle/goal/IGoalService.h"

namespace Scripts::Goal {

// The panel the goal widgets are placed in; registers itself on its first frame.
class GoalMenu final : public Engine::Component {
public:
    Engine::Transform* transformCached = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("transformCached", transformCached);
    }

    void Construct(IGoalService& service) { _service = &service; }

protected:
    void Awake() override {
        if (!transformCached)
            transformCached = &transform();
    }
    void Start() override {
        if (_service)
            _service->RegisterAndSpawn(*this);
    }

private:
    IGoalService* _service = nullptr;
};

}  // namespace Scripts::Goal
