#include "feedback/FeedbackTypes.h"

#include "feedback/audio/AudioInstaller.h"
#include "feedback/hapticfeedback/HapticFeedbackInstaller.h"
#include "platform/container/Registration.h"

namespace Scripts {

void RegisterFeedbackTypes() {
    using namespace Engine;
    RegisterAssetType<Audio::MusicConfig>("MusicConfig");
    RegisterAssetType<Audio::SfxConfig>("SfxConfig");
    RegisterAssetType<Audio::AudioInstaller>("AudioInstaller");
    RegisterAssetType<HapticFeedback::HapticFeedbackConfig>("HapticFeedbackConfig");
    RegisterAssetType<HapticFeedback::HapticFeedbackInstaller>("HapticFeedbackInstaller");
}

}  // namespace Scripts
