#include "platform/web/browser/BrowserFrameLoop.h"

#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/web/browser/BrowserPage.h"

// Handing control to the page unwinds the C++ calls above the frame loop without destroying
// anything: their locals stay in place on the stack, and the frames use them. The unwinding
// leaves the stack pointer above them, though, so once main has returned (before any frame or
// input event) the pointer is put back below them, where every later call from the page starts.
// clang-format off
EM_JS(void, tiletube_keep_stack_below, (uintptr_t pointer), {
    Module.postRun = Module.postRun || [];
    Module.postRun.push(() => stackRestore(pointer));
});
// clang-format on

namespace Engine {
namespace {

struct LoopState {
    const std::function<bool()>* step = nullptr;
    const std::function<void()>* finish = nullptr;
    bool paused = false;
    bool soundWasRunning = false;
    bool soundStarted = false;
};
LoopState g_loop;

void OnAnimationFrame() {
    if (BrowserPage::Hidden()) {
        if (!g_loop.paused) {
            g_loop.paused = true;
            g_loop.soundWasRunning = BrowserPage::SoundRunning();
            BrowserPage::SuspendSound(true);
            Log::Info("Paused: the page is hidden");
        }
        return;
    }
    if (g_loop.paused) {
        g_loop.paused = false;
        if (g_loop.soundWasRunning)
            BrowserPage::SuspendSound(false);
        Log::Info("Resumed: the page is shown");
    }
    if (!g_loop.soundStarted && BrowserPage::SoundRunning()) {
        g_loop.soundStarted = true;
        Log::Info("Sound started");
    }
    if (!(*g_loop.step)()) {
        emscripten_cancel_main_loop();
        (*g_loop.finish)();
    }
}

}  // namespace

void RunBrowserFrameLoop(const std::function<bool()>& step, const std::function<void()>& finish) {
    g_loop.step = &step;
    g_loop.finish = &finish;
    BrowserPage::Install();
    tiletube_keep_stack_below(emscripten_stack_get_current());
    // Frames at the display's rate; the caller's stack is kept as it is, so step may use it.
    emscripten_set_main_loop(OnAnimationFrame, 0, 1);
    std::abort();  // not reached: the call above hands control to the page
}

}  // namespace Engine
