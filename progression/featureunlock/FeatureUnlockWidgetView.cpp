/*
 * Sets a marker's images from independent flags, so a stage can show as current and reward at
 * once.
 */
#include "progression/featureunlock/FeatureUnlockWidgetView.h"

#include "platform/ui/Image.h"

namespace Scripts::FeatureUnlock {

namespace {
// An image not set in the data is skipped.
void Show(Engine::Image* image, bool shown) {
    if (image)
        image->SetEnabled(shown);
}
}  // namespace

void FeatureUnlockWidgetView::Initialize(bool isUnlocked, bool isCurrent, bool isReward) {
    Show(_unlockedImage, isUnlocked);
    Show(_currentImage, isCurrent);
    Show(_rewardImage, isReward);
    Show(_connector, !isReward);
}

}  // namespace Scripts::FeatureUnlock
