/*
 * Recounts the passed rings from scratch on every update tick and reacts when the total has grown.
 * Construct stores the services and subscribes the recount. From then on ball and ring positions
 * decide _score, and growth leads to the label, the platforms' shrink and, last, the event.
 */
#include "ball_run/score/ScoreService.h"

#include "platform/graphics/Camera.h"
#include "platform/tween/Tweens.h"
#include "shared/themes/ThemeConfig.h"

namespace Scripts::Score {

namespace {
// Screen fractions the "+1" stands above the ball.
constexpr float kLabelLift = 0.1f;
}  // namespace

void ScoreService::Construct(ScoreConfig& config, Camera::ICameraService& cameraService,
                             Announcements::IAnnouncementsService& announcementsService,
                             Platform::IPlatformService& platformService, Ball::IBallService& ballService,
                             Stages::IStagesService& stagesService, GameLoop::IPlayerLoop& playerLoop) {
    _config = &config;
    _cameraService = &cameraService;
    _announcementsService = &announcementsService;
    _platformService = &platformService;
    _ballService = &ballService;
    _stagesService = &stagesService;
    // Starts the new stage from 0, so that its first ring is not compared with the previous
    // stage's total.
    _connections.Add(stagesService.OnStageSpawned(), [this](int, const Stages::StageConfig&) { _score = 0; });
    _connections.Add(playerLoop.OnUpdateTick(), [this] { HandleCounting(); });
}

void ScoreService::HandleCounting() {
    const int oldScore = _score;
    const Engine::Vector3 ball = _ballService->Ball().transformCached->position();
    _score = 0;
    const Platform::RingEntry* last = nullptr;
    for (const Platform::RingEntry& entry : _platformService->RingsToData()) {
        // A ball level with the ring has passed it; a ring that is not visible adds nothing.
        if (ball.z < entry.ring->position().z)
            continue;
        if (entry.data.isVisible) {
            ++_score;
            last = &entry;
        }
    }
    // Growth is handled once however many rings it spans: from 3 to 5 there is one label and one
    // event, and only the last counted ring in list order shrinks.
    if (_score <= oldScore || !last || last->ring->gameObject().IsDestroyed())
        return;
    Engine::Vector3 viewport{0.5f, 0.5f, 0.0f};
    if (const Engine::Camera* camera = _cameraService->GetCameraView().cameraObject)
        viewport = camera->WorldToViewportPoint(ball);
    Engine::Color color = _config->announcementColor;
    if (const Themes::ThemeConfig* theme = _stagesService->CurrentStage().theme)
        color = color * theme->uiColor;
    // With the default factor 1.05 and the centre fallback, the label lands at x 0.525 and y 0.525
    // + 0.1 = 0.625.
    const float m = _config->positionMultiplier;
    _announcementsService->Show("+1", color, Engine::Vector2{viewport.x * m, viewport.y * m + kLabelLift});
    for (Platform::PlatformView* platform : last->data.platforms) {
        Engine::Tween shrink =
            Engine::Tweens::DOScale(*platform->transformCached, 0.0f, _config->platformScaleDuration);
        // A curve without keys reads 0 everywhere and would hold the platforms at full size.
        if (!_config->platformScaleCurve.empty())
            shrink.SetEase(_config->platformScaleCurve);
    }
    _onPassedRing.Raise();
}

}  // namespace Scripts::Score
