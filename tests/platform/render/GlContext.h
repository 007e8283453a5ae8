#pragma once

#include "platform/render/GlRenderer.h"
#include "platform/window/GameWindow.h"

namespace Engine::Testing {

// One hidden window with a GL 3.3 core context and an initialised renderer, shared by the GL
// tests of the binary (opening a context per test would only slow them down).
struct GlContext {
    GameWindow window;
    GlRenderer renderer;
    bool ready = false;

    // The shared context, opened on first use; null when there is no display or no GL 3.3.
    static GlContext* Get();
};

}  // namespace Engine::Testing
