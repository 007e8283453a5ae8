#pragma once

namespace Scripts::FeatureUnlock {

class FeatureUnlockConfig;
class FeatureUnlockWindow;

// Announces a feature when the stage at which it unlocks is spawned.
class IFeatureUnlockService {
public:
    virtual ~IFeatureUnlockService() = default;
    // Keeps this window for announcements, replacing any earlier one.
    virtual void RegisterWindow(FeatureUnlockWindow& window) = 0;
    // The player closed the feature's announcement: it is stored and not announced again.
    virtual void MarkFeatureSeen(const FeatureUnlockConfig& feature) = 0;
    // Whether the feature's announcement was closed, in this run or an earlier one.
    virtual bool IsFeatureSeen(const FeatureUnlockConfig& feature) const = 0;
};

}  // namespace Scripts::FeatureUnlock
