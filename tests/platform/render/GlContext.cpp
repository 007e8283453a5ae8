/*
 * Opens the hidden window and initialises its renderer on the first call, then gives later callers
 * the same pair, or null every time if that one attempt failed.
 */
#include "tests/platform/render/GlContext.h"

#include <cstdio>

namespace Engine::Testing {

GlContext* GlContext::Get() {
    static GlContext* context = [] {
        auto* c = new GlContext();
        WindowSettings settings;
        settings.visible = false;
        settings.targetFrameRate = 0;
        settings.vsync = false;
        c->ready = c->window.Open(settings) && c->renderer.Initialize();
        if (c->ready)
            std::printf("GL: %s\n", c->renderer.DriverDescription().c_str());
        return c;
    }();
    return context->ready ? context : nullptr;
}

}  // namespace Engine::Testing
