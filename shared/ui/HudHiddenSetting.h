#pragma once

#include <cstdint>

namespace Scripts::UI {

// The setting "HUD_Hidden" as every window sees it on this frame: looked up once per frame, on the
// first ask, and shared by all windows (each of them used to look it up every frame).
class HudHiddenSetting final {
public:
    // True when "HUD_Hidden" holds 1 (default 0).
    static bool IsHidden();
};

}  // namespace Scripts::UI
