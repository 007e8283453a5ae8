/*
 * Names the config, interface and service types for the generic service installer, and has the
 * service created on first request rather than at start-up.
 */
#pragma once

#include "feedback/hapticfeedback/HapticFeedbackConfig.h"
#include "feedback/hapticfeedback/HapticFeedbackService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::HapticFeedback {

class HapticFeedbackInstaller final
    : public Engine::ServiceInstaller<HapticFeedbackConfig, IHapticFeedbackService, HapticFeedbackService,
                                      Engine::Creation::OnFirstRequest> {};

}  // namespace Scripts::HapticFeedback
