#pragma once

namespace Engine {

// Connects the UI toolkit to the rest of the engine: real font metrics for layout, the 2D layer of
// the renderer, scripted taps and the trace's label list. Call once before the first frame.
void InstallUiBridge();

}  // namespace Engine
