#pragma once

#include "ui/ui/StageNumberLabel.h"

namespace Scripts::Stages {
class StageConfig;
}

namespace Scripts::UI {

// Shows the number of the current stage, from creation and at every spawn.
class CurrentStageLabel final : public StageNumberLabel {
public:
    CurrentStageLabel() : StageNumberLabel(0, true) {}

    void OnStageSpawned(int stageIndex, const Stages::StageConfig& config);

protected:
    void Awake() override;
};

}  // namespace Scripts::UI
