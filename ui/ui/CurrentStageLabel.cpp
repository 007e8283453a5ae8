/*
 * Fills the label from the service's current stage id at Awake, after the base class's own Awake,
 * and from then on from the id each spawn event carries.
 */
#include "ui/ui/CurrentStageLabel.h"

#include "frame/stages/IStagesService.h"

namespace Scripts::UI {

void CurrentStageLabel::Awake() {
    StageNumberLabel::Awake();
    connections().Add(stagesService().OnStageSpawned(),
                      [this](int id, const Stages::StageConfig& config) { OnStageSpawned(id, config); });
    ShowStage(stagesService().CurrentStageId());
}

void CurrentStageLabel::OnStageSpawned(int stageIndex, const Stages::StageConfig&) {
    ShowStage(stageIndex);
}

}  // namespace Scripts::UI
