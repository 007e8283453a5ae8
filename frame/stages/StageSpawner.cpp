/*
 * Requests one spawn when the component starts; without a prior Initialize it does nothing.
 */
#include "frame/stages/StageSpawner.h"

#include "frame/stages/IStagesService.h"

namespace Scripts::Stages {

void StageSpawner::Start() {
    if (_stagesService)
        _stagesService->SpawnCurrentStage();
}

}  // namespace Scripts::Stages
