#include "ui/ui/SettingsWindow.h"

#include "platform/app/IApplication.h"
#include "platform/core/Log.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"
#include "ui/ui/SettingsLinksConfig.h"
#include "ui/ui/SettingsOpenButton.h"

namespace Scripts::UI {

Engine::Event<bool>& SettingsWindow::RequestInputBlock() {
    static Engine::Event<bool> event;
    return event;
}

void SettingsWindow::Awake() {
    _targetWindow = GetComponent<Window>();
    _openedId = _targetWindow->Opened.Add([this] { OnWindowOpened(); });
    _closedId = _targetWindow->Closed.Add([this] { OnWindowClosed(); });
    // The two link buttons live inside this window and go with it, so their listeners stay.
    if (privacyPolicyButton)
        privacyPolicyButton->onClick.Add([this] { OnPrivacyButtonPressed(); });
    if (termsOfUseButton)
        termsOfUseButton->onClick.Add([this] { OnTermsButtonPressed(); });
    _requestedId = SettingsOpenButton::SettingsWindowRequested().Add([this] { OnSettingsWindowRequested(); });
}

void SettingsWindow::OnDestroy() {
    _targetWindow->Opened.Remove(_openedId);
    _targetWindow->Closed.Remove(_closedId);
    SettingsOpenButton::SettingsWindowRequested().Remove(_requestedId);
}

void SettingsWindow::OnSettingsWindowRequested() {
    _targetWindow->Open();
}

void SettingsWindow::OnWindowOpened() {
    RequestInputBlock().Raise(true);
}

void SettingsWindow::OnWindowClosed() {
    RequestInputBlock().Raise(false);
}

void SettingsWindow::OnPrivacyButtonPressed() {
    if (links)
        Engine::Device::Application().OpenUrl(links->privacyPolicyUrl);
    else
        Engine::Log::Warning("SettingsWindow has no links config");
}

void SettingsWindow::OnTermsButtonPressed() {
    if (links)
        Engine::Device::Application().OpenUrl(links->termsOfUseUrl);
    else
        Engine::Log::Warning("SettingsWindow has no links config");
}

}  // namespace Scripts::UI
