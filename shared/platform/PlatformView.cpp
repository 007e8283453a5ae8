#include "shared/platform/PlatformView.h"

namespace Scripts::Platform {

void PlatformView::Awake() {
    // Templates normally fill these; an object built in code still gets working references.
    if (!transformCached)
        transformCached = &transform();
    if (!gameObjectCached)
        gameObjectCached = &gameObject();
    if (!rendererCached)
        rendererCached = GetComponent<Engine::Renderer>();
}

}  // namespace Scripts::Platform
