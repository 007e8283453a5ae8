#pragma once

#include "ui/ui/StageNumberLabel.h"

namespace Scripts::UI {

// Shows the number of the stage after the one being played, from the moment play begins; until
// then it keeps the text the scene gave it.
class NextStageLabel final : public StageNumberLabel {
public:
    NextStageLabel() : StageNumberLabel(1, false) {}

    void OnStageStarted(int stageIndex);

protected:
    void Awake() override;
};

}  // namespace Scripts::UI
