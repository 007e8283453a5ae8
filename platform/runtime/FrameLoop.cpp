/*
 * Repeats step until it returns false, then calls finish; the browser build hands both callbacks
 * to RunBrowserFrameLoop instead.
 */
#include "platform/runtime/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/browser/BrowserFrameLoop.h"
#endif

namespace Engine {

void RunFrameLoop(const std::function<bool()>& step, const std::function<void()>& finish) {
#ifdef __EMSCRIPTEN__
    RunBrowserFrameLoop(step, finish);
#else
    while (step()) {
    }
    finish();
#endif
}

}  // namespace Engine
