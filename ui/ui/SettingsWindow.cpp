/*
 * Opens the settings window on request, reports its open state as an input block, and sends the
 * link buttons to the browser. Requests arrive through the shared event of SettingsOpenButton, and
 * the block is raised from the window's own events, so it follows the window whoever opens or
 * closes it.
 */
#include "ui/ui/SettingsWindow.h"

#include "platform/app/IApplication.h"
#include "platform/core/Log.h"
#include "platform/runtime/Device.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"
#include "ui/ui/SettingsLinksConfig.h"
#include "ui/ui/SettingsOpenButton.h"

namespace Scripts::UI {

namespace {
// Raised here only; everyone else gets the subscribe-only view.
Engine::Event<bool>& RequestInputBlockEvent() {
    // One event serves every instance and exists from first use, so listeners need no settings
    // window to subscribe.
    static Engine::Event<bool> event;
    return event;
}
}  // namespace

Engine::EventView<bool> SettingsWindow::RequestInputBlock() {
    return RequestInputBlockEvent();
}

void SettingsWindow::Awake() {
    _targetWindow = GetComponent<Window>();
    // The window is used without a null check, so a Window must sit on the same object.
    _connections.Add(_targetWindow->Opened, [this] { OnWindowOpened(); });
    _connections.Add(_targetWindow->Closed, [this] { OnWindowClosed(); });
    // The two link buttons live inside this window; their listeners end with it like the rest.
    if (privacyPolicyButton)
        _connections.Add(privacyPolicyButton->onClick, [this] { OnPrivacyButtonPressed(); });
    if (termsOfUseButton)
        _connections.Add(termsOfUseButton->onClick, [this] { OnTermsButtonPressed(); });
    _connections.Add(SettingsOpenButton::SettingsWindowRequested(), [this] { OnSettingsWindowRequested(); });
}

void SettingsWindow::OnDestroy() {
    _connections.Clear();
}

void SettingsWindow::OnSettingsWindowRequested() {
    _targetWindow->Open();
}

void SettingsWindow::OnWindowOpened() {
    RequestInputBlockEvent().Raise(true);
}

void SettingsWindow::OnWindowClosed() {
    RequestInputBlockEvent().Raise(false);
}

void SettingsWindow::OnPrivacyButtonPressed() {
    // The links config is optional: without it a click only logs a warning.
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
