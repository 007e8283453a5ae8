#pragma once

#include <functional>

namespace Engine {

// Runs frames until step returns false, then calls finish. On the desktop this is a plain loop;
// in a browser each frame is one animation frame of the page (the call then never returns: the
// page's event loop goes on, and the caller's locals stay where they are), and frames wait while
// the page is hidden, with the sound held.
void RunFrameLoop(const std::function<bool()>& step, const std::function<void()>& finish);

}  // namespace Engine
