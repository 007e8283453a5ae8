#pragma once

#include "ui/ui/StageFlowWindow.h"

namespace Scripts::UI {

// The HUD while a stage is played: opens when play begins, closes when the stage ends.
class GameplayWindow final : public StageFlowWindow {
public:
    GameplayWindow() : StageFlowWindow(StageMoment::Started, StageMoment::Finished) {}
};

}  // namespace Scripts::UI
