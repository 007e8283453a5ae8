#include "shared/ui/HudHiddenSetting.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"

namespace Scripts::UI {

namespace {
// Persistent setting that hides every window (written by capture tools, only read here).
const std::string kHudHidden = "HUD_Hidden";
std::uint64_t g_readOnFrame = 0;  // World::StepSerial of the latest look-up; 0: none yet
bool g_hidden = false;
}  // namespace

bool HudHiddenSetting::IsHidden() {
    const std::uint64_t frame = Engine::World::StepSerial();
    // Outside a stepped frame (frame 0) every ask looks it up.
    if (frame == 0 || frame != g_readOnFrame) {
        g_hidden = Engine::PlayerPrefs::GetInt(kHudHidden, 0) == 1;
        g_readOnFrame = frame;
    }
    return g_hidden;
}

}  // namespace Scripts::UI
