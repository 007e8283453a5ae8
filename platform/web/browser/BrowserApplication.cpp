#include "platform/web/browser/BrowserApplication.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/app/AppVersion.h"
#include "platform/app/BrowserUrl.h"
#include "platform/app/LanguageCode.h"
#include "platform/core/Log.h"

// clang-format off
// A portal's link may name the player's language (lang=de); otherwise the browser's.
EM_JS(char*, tiletube_browser_language, (), {
    let text = "";
    try { text = new URLSearchParams(location.search).get('lang') || ""; } catch (e) { text = ""; }
    if (!text) text = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// A new tab with no way back to this page's script; false when the browser blocked it.
EM_JS(int, tiletube_browser_open, (const char* url), {
    const tab = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    // With noopener the browser returns null even when the tab opened; only a thrown error fails.
    return 1;
});
// The page keeps one history entry of its own for the back gesture (BrowserPage); leaving steps
// back over it to the page before. Module.tiletubePage.historyBefore is the history's length when
// the game started, before that entry.
EM_JS(int, tiletube_browser_can_leave, (), {
    const page = Module.tiletubePage;
    return page && page.historyBefore > 1 ? 1 : 0;
});

EM_JS(void, tiletube_browser_leave, (), {
    const page = Module.tiletubePage;
    if (page) page.leaving = true;
    history.go(-2);
});

// Whether the page learnt of a stored update before the game was there to hear it.
EM_JS(int, tiletube_browser_update_ready, (), { return Module.tiletubeUpdateReady ? 1 : 0; });
// clang-format on

namespace Engine {
namespace {
BrowserApplication* g_application = nullptr;
}  // namespace

BrowserApplication::BrowserApplication() {
    char* name = tiletube_browser_language();
    _language = NormalizeLanguageCode(name).value_or(std::string(kDefaultLanguageCode));
    std::free(name);
    g_application = this;
    _updateReady = tiletube_browser_update_ready() != 0;
}

BrowserApplication::~BrowserApplication() {
    if (g_application == this)
        g_application = nullptr;
}

std::string BrowserApplication::Version() const {
    return std::string(kApplicationVersion);
}

bool BrowserApplication::OpenUrl(const std::string& url) {
    if (!IsBrowserUrl(url) || tiletube_browser_open(url.c_str()) == 0)
        return false;
    _onOpenUrl.Raise(url);
    return true;
}

void BrowserApplication::Quit() {
    _onQuit.Raise();
    // The game goes on until the browser leaves the page: a player who finds no page behind it
    // (its leave button is hidden then, but the key still arrives) keeps playing.
    if (CanQuit())
        tiletube_browser_leave();
}

bool BrowserApplication::CanQuit() const {
    return tiletube_browser_can_leave() != 0;
}

void BrowserApplication::MarkUpdateReady() {
    if (_updateReady)
        return;
    _updateReady = true;
    Log::Info("A new version is ready: it starts next time");
    _onUpdateReady.Raise();
}

}  // namespace Engine

extern "C" EMSCRIPTEN_KEEPALIVE void tiletube_update_ready() {
    if (Engine::g_application != nullptr)
        Engine::g_application->MarkUpdateReady();
}
