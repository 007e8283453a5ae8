#include "ball_run/environment/EnvironmentView.h"

namespace Scripts::Environment {

void EnvironmentView::Awake() {
    // A template that leaves the references out still gets a working view.
    if (!transformCached)
        transformCached = &transform();
    if (!gameObjectCached)
        gameObjectCached = &gameObject();
    if (!rendererCached)
        rendererCached = GetComponentInChildren<Engine::Renderer>(true);
}

}  // namespace Scripts::Environment
