/*
 * Joins the C++ game to the page it runs in. The JavaScript bodies keep shared state in
 * Module.tiletubePage: browser events change it between frames, and the frame loop and WebBackend
 * poll it through the static methods, so an event does not call into the game from here. Install
 * creates that object and must run before events can be counted; the getters that read it answer 0
 * until then. Strings from the page arrive in malloc'ed buffers that the C++ side copies and
 * frees. Failures, log lines and the first-frame signal go the other way.
 */
#include "platform/web/browser/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/web/QueryArguments.h"

// clang-format off
EM_JS(void, tiletube_page_install, (), {
    const page = Module.tiletubePage = { hiddenCount: 0, back: 0, soundWanted: true,
                                         historyBefore: history.length, leaving: false };
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') page.hiddenCount++;
    });
    // One extra history entry: the back gesture pops it and we put it back, so the page stays.
    history.pushState({ tiletube: true }, "");
    window.addEventListener('popstate', () => {
        if (page.leaving) return;
        page.back++;
        history.pushState({ tiletube: true }, "");
    });
    // Browsers start sound only from a touch's end, a click or a key, never from a touch's start.
    const startSound = () => {
        if (!page.soundWanted || document.visibilityState === 'hidden' || typeof AL === 'undefined') return;
        for (const id in AL.contexts) {
            const c = AL.contexts[id];
            // The listeners are never removed, so a context the browser suspends later is woken by
            // the next touch or key too; one already running is skipped.
            if (c && c.audioCtx && c.audioCtx.state !== 'running') c.audioCtx.resume();
        }
    };
    page.snapshots = [];
    Module.tiletubeSnapshot = (name) => page.snapshots.push(name);
    for (const type of ['touchend', 'pointerup', 'mouseup', 'keydown'])
        document.addEventListener(type, startSound, { capture: true });
    // Sideways: exactly when the page shows its "turn your phone upright" notice over the game.
    page.sideways = false;
    const rotate = document.getElementById('rotate');
    const checkSideways = () => { page.sideways = !!rotate && getComputedStyle(rotate).display !== 'none'; };
    window.addEventListener('resize', checkSideways);
    window.addEventListener('orientationchange', checkSideways);
    checkSideways();
    // A lost GL context draws nothing until the browser gives it back (asked for by preventDefault).
    page.contextLost = false;
    const canvas = Module.canvas || document.getElementById('canvas');
    if (canvas) {
        canvas.addEventListener('webglcontextlost', (e) => { e.preventDefault(); page.contextLost = true; });
        // Only this polled flag clears here; WebBackend keeps its own and clears it once its
        // renderer has started again.
        canvas.addEventListener('webglcontextrestored', () => { page.contextLost = false; });
    }
});

// The text keeps its leading '?'. The size is counted in UTF-8 bytes plus the terminator: "?dev=1"
// takes 7. With no query the buffer holds just the terminator, and the caller frees it either way.
EM_JS(char*, tiletube_page_query, (), {
    const text = location.search || "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// A developer's request from the console, Module.tiletubeSnapshot(name): a snapshot trace line at
// the end of the next frame. Returns the oldest name asked for, or null.
EM_JS(char*, tiletube_page_take_snapshot, (), {
    const page = Module.tiletubePage;
    if (!page || !page.snapshots || page.snapshots.length === 0) return 0;
    const text = String(page.snapshots.shift());
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, tiletube_page_hidden, (), { return document.visibilityState === 'hidden' ? 1 : 0; });
// A count rather than a flag, because no frame may run while the page is hidden: WebBackend
// remembers 0, the page hides and returns, and the next frame reads 1 and takes a zero time step.
EM_JS(int, tiletube_page_hidden_count, (), { return Module.tiletubePage ? Module.tiletubePage.hiddenCount : 0; });

EM_JS(int, tiletube_page_sideways, (), { return Module.tiletubePage && Module.tiletubePage.sideways ? 1 : 0; });
EM_JS(int, tiletube_page_context_lost, (), { return Module.tiletubePage && Module.tiletubePage.contextLost ? 1 : 0; });

// Reads and resets in one go. Page script runs on one thread, so no popstate can slip in between
// and be lost; three gestures between frames return 3, then 0.
EM_JS(int, tiletube_page_take_back, (), {
    const page = Module.tiletubePage;
    if (!page) return 0;
    const n = page.back;
    page.back = 0;
    return n;
});

EM_JS(int, tiletube_sound_running, (), {
    if (typeof AL === 'undefined') return 0;
    for (const id in AL.contexts) {
        const c = AL.contexts[id];
        if (c && c.audioCtx && c.audioCtx.state === 'running') return 1;
    }
    return 0;
});

// soundWanted is set even without an audio context, since startSound checks it: a touch during a
// suspension must not wake the sound. Both calls finish later, so SoundRunning can lag behind.
EM_JS(void, tiletube_sound_suspend, (int suspend), {
    if (Module.tiletubePage) Module.tiletubePage.soundWanted = !suspend;
    if (typeof AL === 'undefined') return;
    for (const id in AL.contexts) {
        const c = AL.contexts[id];
        if (!c || !c.audioCtx) continue;
        if (suspend) c.audioCtx.suspend(); else c.audioCtx.resume();
    }
});

EM_JS(void, tiletube_page_failure, (const char* kind, const char* detail), {
    if (Module.showFailure) Module.showFailure(UTF8ToString(kind), UTF8ToString(detail));
});

EM_JS(void, tiletube_console, (int level, const char* text), {
    const line = UTF8ToString(text);
    if (level === 2) console.error(line); else if (level === 1) console.warn(line); else console.log(line);
});

EM_JS(void, tiletube_page_first_frame, (), {
    if (Module.firstFrameShown) Module.firstFrameShown();
});
// clang-format on

namespace Engine {

// Call once: another call would replace the counters, add a second set of listeners and push one
// more history entry.
void BrowserPage::Install() {
    tiletube_page_install();
}

PageQuery BrowserPage::Query() {
    char* text = tiletube_page_query();
    // The query must be read before the free below, as ReadPageQuery only views the buffer; the
    // result owns its strings.
    PageQuery query = ReadPageQuery(text, kConsolePath);
    std::free(text);
    return query;
}

bool BrowserPage::TakeSnapshotRequest(std::string& name) {
    char* text = tiletube_page_take_snapshot();
    // Null means nothing is waiting, and name stays untouched. An empty name is still a request
    // and returns true.
    if (text == nullptr)
        return false;
    name = text;
    std::free(text);
    return true;
}

bool BrowserPage::Hidden() {
    return tiletube_page_hidden() != 0;
}

int BrowserPage::HiddenCount() {
    return tiletube_page_hidden_count();
}

bool BrowserPage::Sideways() {
    return tiletube_page_sideways() != 0;
}

bool BrowserPage::ContextLost() {
    return tiletube_page_context_lost() != 0;
}

int BrowserPage::TakeBackPresses() {
    return tiletube_page_take_back();
}

bool BrowserPage::SoundRunning() {
    return tiletube_sound_running() != 0;
}

void BrowserPage::SuspendSound(bool suspend) {
    tiletube_sound_suspend(suspend ? 1 : 0);
}

void BrowserPage::ShowFailure(Failure failure, const std::string& detail) {
    // These words are what the page's showFailure receives, so they must change together with the
    // page.
    const char* kind = "start";
    switch (failure) {
        case Failure::Start:
            kind = "start";
            break;
        case Failure::Data:
            kind = "data";
            break;
        case Failure::WebGl:
            kind = "webgl";
            break;
        case Failure::Stopped:
            kind = "stopped";
            break;
        case Failure::Ended:
            kind = "ended";
            break;
        case Failure::Query:
            kind = "query";
            break;
    }
    tiletube_page_failure(kind, detail.c_str());
}

int BrowserPage::RouteLogToConsole(bool withInfo) {
    Log::SetEcho(false);
    // withInfo is captured by value because the sink outlives this call. With it false, an info
    // line stops here while a warning goes on as code 1, to console.warn.
    return Log::AddSink([withInfo](LogLevel level, const std::string& text) {
        if (level == LogLevel::Info && !withInfo)
            return;
        const int code = level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0;
        tiletube_console(code, ("[" + std::string(Log::LevelName(level)) + "] " + text).c_str());
    });
}

void BrowserPage::FirstFrameShown() {
    tiletube_page_first_frame();
}

}  // namespace Engine
