/*
 * Serves headless runs as the application: the language comes from the caller, and accepted
 * addresses are stored, not opened.
 */
#include "platform/app/HeadlessApplication.h"

#include <optional>
#include <stdexcept>

#include "platform/app/AppVersion.h"
#include "platform/app/BrowserUrl.h"
#include "platform/app/LanguageCode.h"

namespace Engine {

HeadlessApplication::HeadlessApplication(const std::string& language) {
    const std::optional<std::string> code = NormalizeLanguageCode(language);
    if (!code)
        throw std::invalid_argument("not a language code: '" + language + "'");
    _language = *code;
}

std::string HeadlessApplication::Version() const {
    return std::string(kApplicationVersion);
}

bool HeadlessApplication::OpenUrl(const std::string& url) {
    if (!IsBrowserUrl(url))
        return false;
    // Stored before the event is raised, so a listener already finds the address in OpenedUrls.
    _openedUrls.push_back(url);
    _onOpenUrl.Raise(url);
    return true;
}

void HeadlessApplication::Quit() {
    _quitRequested = true;
    _onQuit.Raise();
}

}  // namespace Engine
