#pragma once

#include <vector>

#include "ball_run/environment/IEnvironmentService.h"
#include "feedback/audio/ISfxService.h"
#include "feedback/hapticfeedback/IHapticFeedbackService.h"
#include "frame/gameloop/IPlayerLoop.h"
#include "frame/stages/IStagesService.h"
#include "localisation/tutorial/ITutorialService.h"
#include "puzzle/platform/IPlatformService.h"
#include "puzzle/platform/PlatformConfig.h"
#include "puzzle/tile/ITileService.h"
#include "puzzle/tile/TilesConfig.h"

namespace Scripts::Tile {

class TileService final : public ITileService {
public:
    const std::vector<Engine::Handle<TileView>>& AllTiles() const override { return _allTiles; }
    float Duration() const override;
    Engine::EventView<> OnSetupTiles() override { return _onSetupTiles; }

    // The ring, haptics, sound, tutorial services, the loop and the stage list are not used: they only
    // order this service after them.
    void Construct(TilesConfig& config, Platform::PlatformConfig& platformConfig,
                   Platform::IPlatformService& platformService,
                   HapticFeedback::IHapticFeedbackService& hapticFeedbackService,
                   Environment::IEnvironmentService& environmentService, Audio::ISfxService& sfxService,
                   Tutorial::ITutorialService& tutorialService, Stages::IStagesService& stagesService,
                   GameLoop::IPlayerLoop& playerLoop, Stages::StageList& stages);

    // On every spawn: removes the old tiles and places one per ring that names a tile kind.
    void SetupStageTiles(int id, const Stages::StageConfig& stage);

private:
    TilesConfig* _config = nullptr;
    Platform::PlatformConfig* _platformConfig = nullptr;
    Environment::IEnvironmentService* _environmentService = nullptr;
    std::vector<Engine::Handle<TileView>> _allTiles;
    Engine::Event<> _onSetupTiles;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tile
