#pragma once

#include "frame/stages/IStagesService.h"
#include "localisation/tutorial/ITutorialService.h"
#include "platform/container/ServiceInstaller.h"
#include "puzzle/matching/MatchingConfig.h"
#include "puzzle/matching/MatchingService.h"
#include "shared/audio/ISfxService.h"

namespace Scripts::Matching {

// Registers the matching config and binds the matching service, built eagerly.
// Sound, tutorial and stages first, so that their handlers run before matching's.
class MatchingInstaller final
    : public Engine::ServiceInstaller<
          MatchingConfig, IMatchingService, MatchingService, Engine::Creation::Eager,
          Engine::BuiltAfter<Audio::ISfxService, Tutorial::ITutorialService, Stages::IStagesService>> {};

}  // namespace Scripts::Matching
