/*
 * Registers the frame's assets and components under string names, in one call that must run before
 * those names are looked up. Services have no entry of their own: their installers bind them, as
 * PauseInstaller does for PauseService.
 */
#include "frame/FrameTypes.h"

#include "frame/gameloop/PlayerLoopController.h"
#include "frame/gameloop/PlayerLoopInstaller.h"
#include "frame/kest/KestGameLoader.h"
#include "frame/kest/KestInitializer.h"
#include "frame/pause/PauseConfig.h"
#include "frame/pause/PauseInstaller.h"
#include "frame/stages/IStagesService.h"
#include "frame/stages/SkipStageButton.h"
#include "frame/stages/StageFinishedParticleSystem.h"
#include "frame/stages/StageSpawner.h"
#include "frame/stages/StagesInstaller.h"
#include "platform/container/Registration.h"

namespace Scripts {

void RegisterFrameTypes() {
    using namespace Engine;
    // Type and string are independent: renaming the class leaves the registered name as it was.
    // Installers count as assets, not components.
    RegisterAssetType<GameLoop::PlayerLoopInstaller>("PlayerLoopInstaller");
    RegisterComponentType<GameLoop::PlayerLoopController>("PlayerLoopController");
    RegisterAssetType<Pause::PauseConfig>("PauseConfig");
    RegisterAssetType<Pause::PauseInstaller>("PauseInstaller");
    // StageConfig and StagesSet have no include of their own above; they arrive through another
    // stages header.
    RegisterAssetType<Stages::StageConfig>("StageConfig");
    RegisterAssetType<Stages::StagesSet>("StagesSet");
    RegisterAssetType<Stages::StagesInstaller>("StagesInstaller");
    RegisterComponentType<Stages::StageSpawner>("StageSpawner");
    RegisterComponentType<Stages::SkipStageButton>("SkipStageButton");
    RegisterComponentType<Stages::StageFinishedParticleSystem>("StageFinishedParticleSystem");
    RegisterComponentType<KEST::KestGameLoader>("KestGameLoader");
    RegisterComponentType<KEST::KestInitializer>("KestInitializer");
}

}  // namespace Scripts
