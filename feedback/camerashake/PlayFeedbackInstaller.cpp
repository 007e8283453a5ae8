/*
 * Binds three services that listen to play and answer with sound, camera shake and haptics.
 */
#include "feedback/camerashake/PlayFeedbackInstaller.h"

#include "ball_run/camera/ICameraService.h"
#include "ball_run/score/IScoreService.h"
#include "feedback/audio/GameplaySfxService.h"
#include "feedback/camerashake/CameraShakeService.h"
#include "feedback/hapticfeedback/GameplayHapticsService.h"
#include "feedback/hapticfeedback/HapticFeedbackConfig.h"
#include "platform/container/Container.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "shared/audio/ISfxService.h"
#include "shared/hapticfeedback/IHapticFeedbackService.h"

namespace Scripts::CameraShake {

void PlayFeedbackInstaller::InstallBindings(Engine::Container& container) {
    // Eager creation matters because the sound and shake interfaces offer no operations: nobody
    // has a reason to request them, and their event subscriptions are made only in Construct.
    // Bound lazily, they could stay uncreated and the feedback silent.
    container.Bind<Audio::IGameplaySfxService, Audio::GameplaySfxService>(Engine::Creation::Eager);
    container.Bind<ICameraShakeService, CameraShakeService>(Engine::Creation::Eager);
    container.Bind<HapticFeedback::IGameplayHapticsService, HapticFeedback::GameplayHapticsService>(
        Engine::Creation::Eager);
}

}  // namespace Scripts::CameraShake
