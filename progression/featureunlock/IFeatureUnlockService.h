#pragma once

namespace Scripts::FeatureUnlock {

class FeatureUnlockWindow;

// Announces a feature when the stage at which it unlocks is spawned.
class IFeatureUnlockService {
public:
    virtual ~IFeatureUnlockService() = default;
    // Keeps this window for announcements, replacing any earlier one.
    virtual void RegisterWindow(FeatureUnlockWindow& window) = 0;
};

}  // namespace Scripts::FeatureUnlock
