#pragma once

#include <functional>

namespace Engine {

// The page's animation frames drive step (see RunFrameLoop). Never returns.
[[noreturn]] void RunBrowserFrameLoop(const std::function<bool()>& step, const std::function<void()>& finish);

}  // namespace Engine
