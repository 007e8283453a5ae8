/*
 * Registers the goal config and binds the goal service to its interface for eager creation,
 * reporting a load error without a config.
 */
#include "puzzle/goal/GoalInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/goal/GoalService.h"

namespace Scripts::Goal {

void GoalInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<GoalConfig>(config);
    container.Bind<IGoalService, GoalService>(Engine::Creation::Eager);
}

void GoalInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a GoalConfig");
}

}  // namespace Scripts::Goal
