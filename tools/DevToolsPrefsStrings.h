#pragma once

namespace Scripts::Tools {

// Persistent settings the developer tools read and write.
struct DevToolsPrefsStrings {
    // 1 lets the F1 key and the long press on the stage label open the config inspector.
    static constexpr const char* DEV_TOOLS_ENABLED = "DevToolsEnabled";
    // 1 hides every window (read by the window fade); written by the inspector's capture switch.
    static constexpr const char* HUD_HIDDEN = "HUD_Hidden";
    // 1 shows the capture hand overlay.
    static constexpr const char* CAPTURE_HAND_VISIBLE = "CaptureHandVisible";
};

}  // namespace Scripts::Tools
