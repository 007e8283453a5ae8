#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
}

namespace Scripts::UI {

class SettingsLinksConfig;
class Window;

// The settings pop-up: opens on any settings button, asks for input to be blocked while it is
// open, and opens the publisher's privacy and terms pages in the browser.
class SettingsWindow final : public Engine::Component {
public:
    // Raised with true when the window opens and false when it closes.
    static Engine::EventView<bool> RequestInputBlock();

    Engine::Button* privacyPolicyButton = nullptr;
    Engine::Button* termsOfUseButton = nullptr;
    SettingsLinksConfig* links = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("privacyPolicyButton", privacyPolicyButton);
        v.Field("termsOfUseButton", termsOfUseButton);
        v.Field("links", links);
    }

    void OnSettingsWindowRequested();
    void OnWindowOpened();
    void OnWindowClosed();
    void OnPrivacyButtonPressed();
    void OnTermsButtonPressed();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Window* _targetWindow = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
