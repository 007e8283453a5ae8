/*
 * Registers the tiles config and binds the tile service for eager creation; the load check reports
 * an installer without a config.
 */
#include "puzzle/tile/TileInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/tile/TileService.h"

namespace Scripts::Tile {

void TileInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<TilesConfig>(config);
    container.Bind<ITileService, TileService>(Engine::Creation::Eager);
}

void TileInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a TilesConfig");
}

}  // namespace Scripts::Tile
