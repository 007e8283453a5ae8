#pragma once

#include <string>
#include <vector>

#include "platform/app/IApplication.h"

namespace Engine {

// The application of a headless run: a language given on the command line, and addresses recorded
// instead of opened.
class HeadlessApplication final : public IApplication {
public:
    // language is normalised like a locale name ("de_DE" gives "de-de"); throws
    // std::invalid_argument naming it when it is not a usable language code.
    explicit HeadlessApplication(const std::string& language = "en-us");

    std::string SystemLanguage() const override { return _language; }
    std::string Version() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool IsQuitRequested() const override { return _quitRequested; }
    EventView<const std::string&> OnOpenUrl() override { return _onOpenUrl; }
    EventView<> OnQuit() override { return _onQuit; }

    // Every address accepted so far, in order.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    std::string _language;
    std::vector<std::string> _openedUrls;
    bool _quitRequested = false;
    Event<const std::string&> _onOpenUrl;
    Event<> _onQuit;
};

}  // namespace Engine
