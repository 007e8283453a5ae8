/*
 * Ties the feedback classes that scenes and data refer to by name to their text names. Configs and
 * installers go through the asset template, scene components through the component template.
 * Services such as CameraShakeService do not appear, because an installer binds them in the
 * container instead.
 */
#include "feedback/FeedbackTypes.h"

#include "feedback/audio/AudioInstaller.h"
#include "feedback/audio/MusicEnabledToggle.h"
#include "feedback/audio/SfxButton.h"
#include "feedback/audio/SfxEnabledToggle.h"
#include "feedback/camerashake/CameraShakeView.h"
#include "feedback/camerashake/CrashFlashView.h"
#include "feedback/camerashake/PlayFeedbackInstaller.h"
#include "feedback/hapticfeedback/HapticFeedbackButton.h"
#include "feedback/hapticfeedback/HapticFeedbackInstaller.h"
#include "feedback/hapticfeedback/ToggleHapticsButton.h"
#include "platform/container/Registration.h"
#include "puzzle/checking/ICheckingService.h"

namespace Scripts {

void RegisterFeedbackTypes() {
    using namespace Engine;
    // The names are plain strings, separate from the C++ identifiers, so renaming a class leaves
    // its registered name unchanged. Changing a string changes the name under which the type is
    // known.
    RegisterAssetType<Audio::MusicConfig>("MusicConfig");
    RegisterAssetType<Audio::SfxConfig>("SfxConfig");
    RegisterAssetType<Audio::AudioInstaller>("AudioInstaller");
    // Sits in the CameraShake namespace, though it also binds the play sounds and play haptics.
    RegisterAssetType<CameraShake::PlayFeedbackInstaller>("PlayFeedbackInstaller");
    RegisterAssetType<HapticFeedback::HapticFeedbackConfig>("HapticFeedbackConfig");
    RegisterAssetType<HapticFeedback::HapticFeedbackInstaller>("HapticFeedbackInstaller");
    RegisterComponentType<Audio::MusicEnabledToggle>("MusicEnabledToggle");
    RegisterComponentType<Audio::SfxEnabledToggle>("SfxEnabledToggle");
    RegisterComponentType<Audio::SfxButton>("SfxButton");
    RegisterComponentType<CameraShake::CameraShakeView>("CameraShakeView");
    RegisterComponentType<CameraShake::CrashFlashView>("CrashFlashView");
    RegisterComponentType<HapticFeedback::HapticFeedbackButton>("HapticFeedbackButton");
    RegisterComponentType<HapticFeedback::ToggleHapticsButton>("ToggleHapticsButton");
}

}  // namespace Scripts
