#pragma once

#include "ball_run/score/IScoreService.h"
#include "localisation/tutorial/ITutorialService.h"
#include "platform/container/ServiceInstaller.h"
#include "puzzle/checking/CheckingConfig.h"
#include "puzzle/checking/CheckingService.h"
#include "puzzle/holdersorting/IHolderSortingService.h"
#include "puzzle/tile/ITileService.h"

namespace Scripts::Checking {

// Registers the checking config and binds the checking service, built eagerly. Built after holder
// sorting, so that on a collection the row is regrouped before it is checked (a full row that
// regrouping rescues does not lose the stage), and after tiles, tutorial and ring score, whose
// handlers come first on the stage events and ticks they share with the check.
class CheckingInstaller final
    : public Engine::ServiceInstaller<
          CheckingConfig, ICheckingService, CheckingService, Engine::Creation::Eager,
          Engine::BuiltAfter<HolderSorting::IHolderSortingService, Tile::ITileService,
                             Tutorial::ITutorialService, Score::IScoreService>> {};

}  // namespace Scripts::Checking
