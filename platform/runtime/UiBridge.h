#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"

namespace Engine {

class World;

// (object path, text) of every text label: the trace's last line lists them.
using LabelList = std::vector<std::pair<std::string, std::string>>;

// What the runner asks of the UI: where a scripted tap lands, every active text label, and the
// snapshot of what is seen.
struct UiHooks {
    std::function<std::optional<Vector2>(const std::string&)> resolveTap;
    std::function<void(World&, LabelList&)> collectLabels;
    // Writes the `snapshot` trace line of what is seen on the frame just drawn.
    std::function<void(World&, const std::string&)> writeSnapshot;
};

// Connects the UI toolkit to the rest of the engine: real font metrics for layout and the 2D layer
// of the renderer. Call once before the first frame (later calls do nothing).
void InstallUiBridge();
// The UI toolkit's answers to the runner's questions (GameRunner::SetUiHooks takes them).
UiHooks UiBridgeHooks();

}  // namespace Engine
