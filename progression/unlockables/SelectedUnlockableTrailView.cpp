/*
 * Colours the ball trails from the selected item of one type. Construct subscribes to later
 * selections, Start applies the one that already exists, and both end in ApplyTrailColor.
 */
#include "progression/unlockables/SelectedUnlockableTrailView.h"

#include "ball_run/ball/BallView.h"
#include "platform/scene/World.h"
#include "progression/unlockables/IUnlockablesService.h"

namespace Scripts::Unlockables {

void SelectedUnlockableTrailView::Construct(IUnlockablesService& unlockablesService) {
    _unlockablesService = &unlockablesService;
    _connections.Add(_unlockablesService->OnItemSelected(), [this](const UnlockableConfig& item) {
        if (item.type == type)
            ApplyTrailColor(item);
    });
}

void SelectedUnlockableTrailView::Start() {
    if (!_unlockablesService)
        return;
    // The event reports only new selections, so the present one is fetched here; with none
    // selected the trails keep their colours.
    if (const UnlockableConfig* selected = _unlockablesService->GetSelectedItem(type))
        ApplyTrailColor(*selected);
}

void SelectedUnlockableTrailView::ApplyTrailColor(const UnlockableConfig& item) {
    Engine::World* world = Engine::World::Current();
    if (!world)
        return;
    // Reaches only the balls that exist in the current world at this moment.
    world->ForEachComponent<Ball::BallView>([&item](Ball::BallView& ball) {
        Engine::TrailRenderer* trail = ball.trailCached;
        if (!trail)
            return;
        // Only red, green and blue come from the item, so a trail fading from alpha 1 to 0 still
        // fades.
        trail->startColor =
            Engine::Color(item.trailColor.r, item.trailColor.g, item.trailColor.b, trail->startColor.a);
        trail->endColor =
            Engine::Color(item.trailColor.r, item.trailColor.g, item.trailColor.b, trail->endColor.a);
    });
}

}  // namespace Scripts::Unlockables
