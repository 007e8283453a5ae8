/*
 * Registers the config for injection, binds the haptic service and reports a config left unset in
 * the data.
 */
#include "feedback/hapticfeedback/HapticFeedbackInstaller.h"

#include "feedback/hapticfeedback/HapticFeedbackService.h"
#include "platform/container/Container.h"

namespace Scripts::HapticFeedback {

void HapticFeedbackInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<HapticFeedbackConfig>(config);
    // The service subscribes in Construct(), so button and stage haptics start only once something
    // has requested it.
    container.Bind<IHapticFeedbackService, HapticFeedbackService>(Engine::Creation::OnFirstRequest);
}

void HapticFeedbackInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a HapticFeedbackConfig");
}

}  // namespace Scripts::HapticFeedback
