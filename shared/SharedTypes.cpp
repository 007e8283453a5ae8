/*
 * Registers two asset types and two component types under the names by which data refers to them;
 * renaming one breaks the data that still uses it.
 */
#include "shared/SharedTypes.h"

#include "platform/container/Registration.h"
#include "shared/platform/PlatformView.h"
#include "shared/themes/ThemeConfig.h"
#include "shared/tile/TileConfig.h"
#include "shared/ui/Window.h"

namespace Scripts {

void RegisterSharedTypes() {
    using namespace Engine;
    RegisterAssetType<Themes::ThemeConfig>("ThemeConfig");
    RegisterAssetType<Tile::TileConfig>("TileConfig");
    RegisterComponentType<Platform::PlatformView>("PlatformView");
    RegisterComponentType<UI::Window>("Window");
}

}  // namespace Scripts
