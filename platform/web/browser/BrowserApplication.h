#pragma once

#include "platform/app/IApplication.h"

namespace Engine {

// The application in a browser: language from the browser, addresses opened in a new tab. Quit
// ends the frame loop; the page stays (a page cannot close itself).
class BrowserApplication final : public IApplication {
public:
    BrowserApplication();

    std::string SystemLanguage() const override { return _language; }
    std::string Version() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool IsQuitRequested() const override { return _quitRequested; }
    EventView<const std::string&> OnOpenUrl() override { return _onOpenUrl; }
    EventView<> OnQuit() override { return _onQuit; }

private:
    std::string _language;
    bool _quitRequested = false;
    Event<const std::string&> _onOpenUrl;
    Event<> _onQuit;
};

}  // namespace Engine
