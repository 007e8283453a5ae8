#pragma once

namespace Scripts::HapticFeedback {

// Persistent haptics switch: 1 = on, any other value off; missing: on exactly when the device supports
// haptics.
struct HapticsPrefsStrings {
    static constexpr const char* HAPTICS_ENABLED = "HapticsEnabled";
};

}  // namespace Scripts::HapticFeedback
