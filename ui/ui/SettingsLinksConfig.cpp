#include "ui/ui/SettingsLinksConfig.h"

namespace Scripts::UI {

namespace {
bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
}  // namespace

void SettingsLinksConfig::OnLoaded(const ErrorSink& error) {
    // The browser is only asked to open web pages.
    if (!IsWebAddress(privacyPolicyUrl))
        error("privacyPolicyUrl", "expected an http:// or https:// address");
    if (!IsWebAddress(termsOfUseUrl))
        error("termsOfUseUrl", "expected an http:// or https:// address");
}

}  // namespace Scripts::UI
