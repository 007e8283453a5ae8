/*
 * Chooses one stage set by id, binds the stage service and registers that set's stage list with
 * the container. The load check and the binding go through the same selection, so the list tested
 * for being empty is the one that gets registered.
 */
#include "frame/stages/StagesInstaller.h"

#include <set>

#include "frame/stages/StagesService.h"
#include "platform/container/Container.h"

namespace Scripts::Stages {

StagesSet* StagesInstaller::SelectedSet() const {
    if (stagesSets.empty())
        return nullptr;
    for (StagesSet* set : stagesSets)
        if (set && set->setId == currentSetId)
            return set;
    return stagesSets.front();
}

// With no set selected the service is still bound, but no StageList is registered here for its
// Construct to take.
void StagesInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<IStagesService, StagesService>(Engine::Creation::OnFirstRequest);
    if (StagesSet* set = SelectedSet())
        container.RegisterInstance<StageList>(&set->stages);
}

void StagesInstaller::OnLoaded(const ErrorSink& error) {
    // An empty catalogue would leave the stage service without stages to play.
    const StagesSet* set = SelectedSet();
    if (!set)
        error("stagesSets", "expected at least one stage set");
    else if (set->stages.empty())
        error("stagesSets", "the selected set \"" + set->setId + "\" has no stages");
    std::set<std::string> ids;
    bool found = false;
    for (std::size_t i = 0; i < stagesSets.size(); ++i) {
        const std::string path = "stagesSets[" + std::to_string(i) + "]";
        if (!stagesSets[i]) {
            error(path, "expected a stage set");
            continue;
        }
        // insert gives false for an id already seen: with ids A, B, A the error names
        // stagesSets[2], while SelectedSet stops at the first A.
        if (!ids.insert(stagesSets[i]->setId).second)
            error(path, "the set id \"" + stagesSets[i]->setId + "\" is used twice");
        found = found || stagesSets[i]->setId == currentSetId;
    }
    // A misspelt id would quietly play another catalogue.
    if (!found && !stagesSets.empty())
        error("currentSetId", "no stage set has the id \"" + currentSetId + "\"");
}

}  // namespace Scripts::Stages
