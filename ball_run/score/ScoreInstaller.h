#pragma once

#include "ball_run/score/ScoreConfig.h"
#include "ball_run/score/ScoreService.h"
#include "platform/container/ServiceInstaller.h"

namespace Scripts::Score {

// Registers the score config and binds the score service, built eagerly.
class ScoreInstaller final
    : public Engine::ServiceInstaller<ScoreConfig, IScoreService, ScoreService, Engine::Creation::Eager> {};

}  // namespace Scripts::Score
