#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "platform/app/IApplication.h"

namespace Engine {

// The application on a Linux desktop: language from the locale variables, addresses opened with
// xdg-open.
class DesktopApplication final : public IApplication {
public:
    // opener is the program started with the address as its only argument (looked up on PATH
    // unless it holds a '/'). The language is read from the environment now.
    explicit DesktopApplication(std::string opener = "xdg-open");
    ~DesktopApplication() override;

    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    std::string SystemLanguage() const override { return _language; }
    std::string Version() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool IsQuitRequested() const override { return _quitRequested; }
    EventView<const std::string&> OnOpenUrl() override { return _onOpenUrl; }
    EventView<> OnQuit() override { return _onQuit; }

private:
    void ReapFinishedOpeners();

    std::string _opener;
    std::string _language;
    std::vector<pid_t> _openers;  // started and not yet waited for
    bool _quitRequested = false;
    Event<const std::string&> _onOpenUrl;
    Event<> _onQuit;
};

}  // namespace Engine
