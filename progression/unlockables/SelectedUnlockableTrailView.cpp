/*
 * Tints the ball trails from three triggers that all end in ApplyTrailColor: the first frame, a
 * selection event and a switch of the colour-blind palette. The event brings its item along; the
 * other two ask the service for the selected one and leave the trails alone when there is none.
 * Construct has to run before Start, which otherwise returns without a tint.
 */
#include "progression/unlockables/SelectedUnlockableTrailView.h"

#include "ball_run/ball/BallView.h"
#include "platform/scene/World.h"
#include "progression/unlockables/IUnlockablesService.h"
#include "shared/assists/AssistSettings.h"

namespace Scripts::Unlockables {

void SelectedUnlockableTrailView::Construct(IUnlockablesService& unlockablesService) {
    _unlockablesService = &unlockablesService;
    _connections.Add(_unlockablesService->OnItemSelected(), [this](const UnlockableConfig& item) {
        // The event covers items of all types, so a selection in another group must not recolour
        // this trail.
        if (item.type == type)
            ApplyTrailColor(item);
    });
    // The colour-blind palette switched in the assists: the trail takes its colour at once.
    _connections.Add(Assists::AssistSettings::Changed(), [this](Assists::Assist assist) {
        if (assist != Assists::Assist::ColourBlindPalette || !_unlockablesService)
            return;
        if (const UnlockableConfig* selected = _unlockablesService->GetSelectedItem(type))
            ApplyTrailColor(*selected);
    });
}

void SelectedUnlockableTrailView::Start() {
    if (!_unlockablesService)
        return;
    if (const UnlockableConfig* selected = _unlockablesService->GetSelectedItem(type))
        ApplyTrailColor(*selected);
}

void SelectedUnlockableTrailView::ApplyTrailColor(const UnlockableConfig& item) {
    Engine::World* world = Engine::World::Current();
    if (!world)
        return;
    const Engine::Color colour = item.ShownTrailColor(Assists::AssistSettings::ColourBlindPalette());
    world->ForEachComponent<Ball::BallView>([&colour](Ball::BallView& ball) {
        Engine::TrailRenderer* trail = ball.trailCached;
        if (!trail)
            return;
        // Alpha is taken from the trail itself: one that fades from 1 to 0 still does so in the
        // new colour.
        trail->startColor = Engine::Color(colour.r, colour.g, colour.b, trail->startColor.a);
        trail->endColor = Engine::Color(colour.r, colour.g, colour.b, trail->endColor.a);
    });
}

}  // namespace Scripts::Unlockables
