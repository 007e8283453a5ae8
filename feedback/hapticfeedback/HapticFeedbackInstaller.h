#pragma once

#include "feedback/hapticfeedback/HapticFeedbackConfig.h"
#include "platform/container/Installer.h"

namespace Scripts::HapticFeedback {

class HapticFeedbackInstaller final : public Engine::Installer {
public:
    HapticFeedbackConfig* config = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("config", config);
    }
    void InstallBindings(Engine::Container& container) override;
    void OnLoaded(const ErrorSink& error) override;
};

}  // namespace Scripts::HapticFeedback
