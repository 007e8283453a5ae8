#include "platform/web/browser/BrowserApplication.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/app/AppVersion.h"
#include "platform/app/BrowserUrl.h"
#include "platform/app/LanguageCode.h"

// clang-format off
EM_JS(char*, tiletube_browser_language, (), {
    const text = (navigator.languages && navigator.languages[0]) || navigator.language || "";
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
// clang-format on

namespace Engine {

BrowserApplication::BrowserApplication() {
    char* name = tiletube_browser_language();
    _language = NormalizeLanguageCode(name).value_or(std::string(kDefaultLanguageCode));
    std::free(name);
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
    _quitRequested = true;
    _onQuit.Raise();
}

}  // namespace Engine
