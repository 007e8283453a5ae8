#pragma once

#include "ui/ui/StageFlowWindow.h"

namespace Scripts::UI {

// The menu before a stage starts: opens at every spawn, closes when play begins.
class MainMenuWindow final : public StageFlowWindow {
public:
    MainMenuWindow() : StageFlowWindow(StageMoment::Spawned, StageMoment::Started) {}
};

}  // namespace Scripts::UI
