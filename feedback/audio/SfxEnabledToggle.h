/*
 * Ties the shared switch behaviour to the effects service's state, toggle and change event.
 */
#pragma once

#include "feedback/audio/AudioSwitchToggle.h"
#include "shared/audio/ISfxService.h"

namespace Scripts::Audio {

// The sound effects switch of the settings window.
class SfxEnabledToggle final : public AudioSwitchToggle {
public:
    // Connect draws the switch immediately, so the service has to be in place first.
    void Construct(ISfxService& sfxService) {
        _sfxService = &sfxService;
        Connect();
    }

protected:
    bool IsOn() const override { return _sfxService && _sfxService->IsSfxEnabled(); }
    void Flip() override { _sfxService->ToggleSfxEnabled(); }
    Engine::EventView<> Changed() override {
        // With no service, an empty view stands in for the event.
        return _sfxService ? _sfxService->OnSfxEnabledChanged() : Engine::EventView<>{};
    }

private:
    ISfxService* _sfxService = nullptr;
};

}  // namespace Scripts::Audio
