#pragma once

#include "platform/container/ServiceInstaller.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/goal/GoalConfig.h"
#include "puzzle/goal/GoalService.h"

namespace Scripts::Goal {

// Registers the goal config and binds the goal service, built eagerly; built after the stage check,
// so that a collection is counted on the goals after the check has seen it.
class GoalInstaller final
    : public Engine::ServiceInstaller<GoalConfig, IGoalService, GoalService, Engine::Creation::Eager,
                                      Engine::BuiltAfter<Checking::ICheckingService>> {};

}  // namespace Scripts::Goal
