#include "ui/ui/HideUIElementUntilStage.h"

#include "frame/stages/IStagesService.h"

namespace Scripts::UI {

void HideUIElementUntilStage::Construct(Stages::IStagesService& stagesService) {
    _transformCached = &transform();
    Refresh(stagesService.CurrentStageId());
    _connections.Add(stagesService.OnStageSpawned(),
                     [this](int id, const Stages::StageConfig& config) { RefreshObject(id, config); });
}

void HideUIElementUntilStage::RefreshObject(int stageId, const Stages::StageConfig&) {
    Refresh(stageId);
}

void HideUIElementUntilStage::Refresh(int stageId) {
    _transformCached->SetLocalScale(stageId < showOnLevel ? Engine::Vector3::Zero() : Engine::Vector3::One());
}

// Stops listening once its destruction runs, so nothing raised while the rest of its scene is torn
// down reaches it. (The services outlive every scene object: the connections would end safely later.)
void HideUIElementUntilStage::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
