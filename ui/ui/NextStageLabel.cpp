/*
 * Passes on the id of the stage just started, unchanged; the constructor's arguments set up the
 * difference.
 */
#include "ui/ui/NextStageLabel.h"

#include "frame/stages/IStagesService.h"

namespace Scripts::UI {

void NextStageLabel::Awake() {
    StageNumberLabel::Awake();
    connections().Add(stagesService().OnStageStarted(), [this](int id) { OnStageStarted(id); });
}

void NextStageLabel::OnStageStarted(int stageIndex) {
    ShowStage(stageIndex);
}

}  // namespace Scripts::UI
