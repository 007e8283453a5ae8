#include "puzzle/PuzzleTypes.h"

#include "platform/container/Registration.h"
#include "puzzle/themes/ThemeConfig.h"
#include "puzzle/tile/TileConfig.h"

namespace Scripts {

void RegisterPuzzleTypes() {
    using namespace Engine;
    RegisterAssetType<Themes::ThemeConfig>("ThemeConfig");
    RegisterAssetType<Tile::TileConfig>("TileConfig");
}

}  // namespace Scripts
