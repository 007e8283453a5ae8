/*
 * Checks a loaded tile placement asset and reports one without a prefab.
 */
#include "puzzle/tile/TilesConfig.h"

#include "puzzle/tile/TileView.h"

namespace Scripts::Tile {

void TilesConfig::OnLoaded(const ErrorSink& error) {
    if (!prefab)
        error("prefab", "expected the tile template");
}

}  // namespace Scripts::Tile
