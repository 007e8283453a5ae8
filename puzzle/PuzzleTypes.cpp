#include "puzzle/PuzzleTypes.h"

#include "platform/container/Registration.h"
#include "puzzle/checking/CheckingFailTextView.h"
#include "puzzle/checking/CheckingInstaller.h"
#include "puzzle/collecting/CollectingInstaller.h"
#include "puzzle/collecting/CollectingView.h"
#include "puzzle/goal/GoalInstaller.h"
#include "puzzle/goal/GoalMenu.h"
#include "puzzle/holder/HolderInstaller.h"
#include "puzzle/holdersorting/HolderSortingInstaller.h"
#include "puzzle/matching/MatchingInstaller.h"
#include "puzzle/platform/PlatformInstaller.h"
#include "puzzle/tile/TileInstaller.h"
#include "puzzle/tile/TileView.h"
#include "shared/themes/ThemeConfig.h"
#include "shared/tile/TileConfig.h"

namespace Scripts {

void RegisterPuzzleTypes() {
    using namespace Engine;
    RegisterAssetType<Themes::ThemeConfig>("ThemeConfig");
    RegisterAssetType<Tile::TileConfig>("TileConfig");

    RegisterAssetType<Platform::PlatformConfig>("PlatformConfig");
    RegisterAssetType<Platform::PlatformInstaller>("PlatformInstaller");
    RegisterComponentType<Platform::PlatformView>("PlatformView");

    RegisterAssetType<Tile::TilesConfig>("TilesConfig");
    RegisterAssetType<Tile::TileInstaller>("TileInstaller");
    RegisterComponentType<Tile::TileView>("TileView");

    RegisterAssetType<Collecting::CollectingConfig>("CollectingConfig");
    RegisterAssetType<Collecting::CollectingInstaller>("CollectingInstaller");
    RegisterComponentType<Collecting::CollectingView>("CollectingView");

    RegisterAssetType<Holder::HolderConfig>("HolderConfig");
    RegisterAssetType<Holder::HolderInstaller>("HolderInstaller");
    RegisterComponentType<Holder::HolderParentView>("HolderParentView");
    RegisterComponentType<Holder::HolderView>("HolderView");
    RegisterComponentType<Holder::PartView>("PartView");

    RegisterAssetType<HolderSorting::HolderSortingConfig>("HolderSortingConfig");
    RegisterAssetType<HolderSorting::HolderSortingInstaller>("HolderSortingInstaller");

    RegisterAssetType<Matching::MatchingConfig>("MatchingConfig");
    RegisterAssetType<Matching::MatchingInstaller>("MatchingInstaller");
    RegisterComponentType<Matching::MatchingEffectView>("MatchingEffectView");

    RegisterAssetType<Checking::CheckingConfig>("CheckingConfig");
    RegisterAssetType<Checking::CheckingInstaller>("CheckingInstaller");
    RegisterComponentType<Checking::CheckingView>("CheckingView");
    RegisterComponentType<Checking::CheckingFailTextView>("CheckingFailTextView");

    RegisterAssetType<Goal::GoalConfig>("GoalConfig");
    RegisterAssetType<Goal::GoalInstaller>("GoalInstaller");
    RegisterComponentType<Goal::GoalView>("GoalView");
    RegisterComponentType<Goal::GoalMenu>("GoalMenu");
}

}  // namespace Scripts
