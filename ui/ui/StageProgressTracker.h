#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Scripts::Stages {
class IStagesService;
}
namespace Scripts::Ball {
class IBallService;
}
namespace Scripts::Checking {
class CheckingView;
}

namespace Scripts::UI {

// Reports, every frame of play, how far the ball has come from where the stage started to the
// finish marker (0 to 1), so the HUD's progress bar follows it.
class StageProgressTracker final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}
    void Construct(Stages::IStagesService& stagesService, Ball::IBallService& ballService);

    // Progress last reported (0 before the first).
    float progress() const { return _progress; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStageStarted();
    void Report(float progress);

    Stages::IStagesService* _stagesService = nullptr;
    Ball::IBallService* _ballService = nullptr;
    Engine::Handle<Checking::CheckingView> _finish;
    float _startZ = 0.0f;
    float _progress = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
