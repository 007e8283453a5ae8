#include "ui/ui/StageProgressTracker.h"

#include <algorithm>

#include "ball_run/ball/BallView.h"
#include "ball_run/ball/IBallService.h"
#include "frame/stages/IStagesService.h"
#include "platform/scene/World.h"
#include "puzzle/checking/CheckingView.h"

namespace Scripts::UI {

void StageProgressTracker::Construct(Stages::IStagesService& stagesService, Ball::IBallService& ballService) {
    _stagesService = &stagesService;
    _ballService = &ballService;
}

void StageProgressTracker::Awake() {
    if (!_stagesService)
        return;
    _connections.Add(_stagesService->OnStageStarted(), [this](int) { OnStageStarted(); });
    _connections.Add(_stagesService->OnStageSpawned(),
                     [this](int, const Stages::StageConfig&) { _progress = 0.0f; });
    // The finish check may end the stage before this frame's update sees the ball pass the marker.
    _connections.Add(_stagesService->OnStageFinished(), [this](int, bool success) {
        if (success)
            Report(1.0f);
    });
}

void StageProgressTracker::OnStageStarted() {
    _finish = {};
    if (Engine::World* world = Engine::World::Current())
        world->ForEachComponent<Checking::CheckingView>([this](Checking::CheckingView& view) {
            _finish = Engine::Handle<Checking::CheckingView>(&view);
        });
    const Ball::BallView& ball = _ballService->Ball();
    _startZ = ball.transformCached ? ball.transformCached->position().z : 0.0f;
    Report(0.0f);
}

void StageProgressTracker::Update() {
    if (!_stagesService || !_stagesService->IsPlaying())
        return;
    const Checking::CheckingView* finish = _finish.Get();
    const Ball::BallView& ball = _ballService->Ball();
    if (!finish || !finish->transformCached || !ball.transformCached)
        return;
    const float length = finish->transformCached->position().z - _startZ;
    if (length <= 0.0f)
        return;
    Report(std::clamp((ball.transformCached->position().z - _startZ) / length, 0.0f, 1.0f));
}

void StageProgressTracker::Report(float progress) {
    if (progress == _progress && progress != 0.0f)
        return;
    _progress = progress;
    _stagesService->ReportStageProgress(progress);
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void StageProgressTracker::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
