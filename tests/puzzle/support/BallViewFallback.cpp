// The ball's view is built by the ball subsystem; until its source is in the tree, the puzzle
// tests link against these minimal bodies (they only move the view's transform).
#if !__has_include("ball_run/ball/BallView.cpp")

#include "ball_run/ball/BallView.h"

namespace Scripts::Ball {

void BallView::Awake() {
    if (!transformCached)
        transformCached = &transform();
    if (!gameObjectCached)
        gameObjectCached = &gameObject();
}
void BallView::ResetValues(Engine::Material*) {}
void BallView::Die() {}
void BallView::StopTrail(bool) {}
void BallView::SetMaterial() {}

}  // namespace Scripts::Ball

#endif
