#pragma once

#include "platform/app/IApplication.h"

namespace Engine {

// The application in a browser: language from the page's lang parameter or the browser, addresses
// opened in a new tab. Quit goes back in the browser's history, to the page the player came from;
// with no page before this one there is nowhere to go (a page cannot close itself) and CanQuit is
// false. The page tells it when the offline copy has been replaced by a newer build.
class BrowserApplication final : public IApplication {
public:
    BrowserApplication();
    ~BrowserApplication() override;
    BrowserApplication(const BrowserApplication&) = delete;
    BrowserApplication& operator=(const BrowserApplication&) = delete;

    std::string SystemLanguage() const override { return _language; }
    std::string Version() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool IsQuitRequested() const override { return _quitRequested; }
    EventView<const std::string&> OnOpenUrl() override { return _onOpenUrl; }
    EventView<> OnQuit() override { return _onQuit; }
    bool CanQuit() const override;
    bool IsUpdateReady() const override { return _updateReady; }
    EventView<> OnUpdateReady() override { return _onUpdateReady; }

    // Called by the page (between frames) once the newer build is stored.
    void MarkUpdateReady();

private:
    std::string _language;
    bool _quitRequested = false;
    Event<const std::string&> _onOpenUrl;
    Event<> _onQuit;
    bool _updateReady = false;
    Event<> _onUpdateReady;
};

}  // namespace Engine
