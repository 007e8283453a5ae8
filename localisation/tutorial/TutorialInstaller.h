#pragma once

#include "localisation/tutorial/TutorialConfig.h"
#include "localisation/tutorial/TutorialService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Tutorial {

// Registers the tutorial steps and binds the tutorial service, built at start.
class TutorialInstaller final : public Engine::ServiceInstaller<TutorialConfig, ITutorialService,
                                                                TutorialService, Engine::Creation::Eager> {};

}  // namespace Scripts::Tutorial
