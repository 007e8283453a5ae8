/*
 * Declares the service that owns the list of the current stage's tiles. Construct stores the
 * configs and subscribes to stage spawns, and each spawn rebuilds the list and raises the setup
 * event.
 */
#pragma once

#include <vector>

#include "ball_run/environment/IEnvironmentService.h"
#include "frame/stages/IStagesService.h"
#include "puzzle/platform/PlatformConfig.h"
#include "puzzle/tile/ITileService.h"
#include "puzzle/tile/TilesConfig.h"
#include "shared/audio/ISfxService.h"
#include "shared/hapticfeedback/IHapticFeedbackService.h"
#include "shared/platform/IPlatformService.h"

namespace Scripts::Tile {

class TileService final : public ITileService {
public:
    const std::vector<Engine::Handle<TileView>>& AllTiles() const override { return _allTiles; }
    // Reads the config, so it must not be called before Construct.
    float Duration() const override;
    Engine::EventView<> OnSetupTiles() override { return _onSetupTiles; }

    void Construct(TilesConfig& config, Platform::PlatformConfig& platformConfig,
                   Environment::IEnvironmentService& environmentService,
                   Stages::IStagesService& stagesService);

    // On every spawn: removes the old tiles and places one per ring that names a tile kind.
    void SetupStageTiles(int id, const Stages::StageConfig& stage);

private:
    TilesConfig* _config = nullptr;
    // Supplies the slot angle and ring distance, which keeps tiles lined up with the platforms
    // when those settings change.
    Platform::PlatformConfig* _platformConfig = nullptr;
    Environment::IEnvironmentService* _environmentService = nullptr;
    // Weak handles, so a reader has to check each one before use.
    std::vector<Engine::Handle<TileView>> _allTiles;
    Engine::Event<> _onSetupTiles;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tile
