#pragma once

namespace Scripts::FeatureUnlock {

struct FeatureUnlockPrefsStrings {
    // Persistent string: the name of every feature whose announcement the player has closed, each
    // followed by ";". A seen feature is not announced again at the next launch.
    static constexpr const char* SEEN_FEATURES = "SeenFeatures";
};

}  // namespace Scripts::FeatureUnlock
