/*
 * Ties the tile puzzle's configs, installers, views and goal panel to the names under which data
 * refers to them. One function makes all the calls, feature by feature: configs and installers go
 * through RegisterAssetType, views and the goal menu through RegisterComponentType. The services
 * that the installers bind are not registered here, because data names the installer and not the
 * service.
 */
#include "puzzle/PuzzleTypes.h"

#include "frame/stages/IStagesService.h"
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
#include "puzzle/themes/ColourBlindPaletteView.h"
#include "puzzle/themes/ColourPaletteConfig.h"
#include "puzzle/themes/ThemedFogView.h"
#include "puzzle/themes/ThemedUIImageView.h"
#include "puzzle/themes/ThemedUITextView.h"
#include "puzzle/themes/ThemesInstaller.h"
#include "puzzle/themes/ThemesView.h"
#include "puzzle/tile/TileInstaller.h"
#include "puzzle/tile/TileView.h"

namespace Scripts {

// The compiler checks the template argument but not the string beside it, so renaming a class
// leaves its data name as it was. Names carry no namespace: Goal::GoalView is plain "GoalView".
void RegisterPuzzleTypes() {
    using namespace Engine;
    RegisterAssetType<Platform::PlatformConfig>("PlatformConfig");
    RegisterAssetType<Platform::PlatformInstaller>("PlatformInstaller");

    RegisterAssetType<Tile::TilesConfig>("TilesConfig");
    RegisterAssetType<Tile::TileInstaller>("TileInstaller");
    RegisterComponentType<Tile::TileView>("TileView");

    RegisterAssetType<Collecting::CollectingConfig>("CollectingConfig");
    RegisterAssetType<Collecting::CollectingInstaller>("CollectingInstaller");
    RegisterComponentType<Collecting::CollectingView>("CollectingView");

    RegisterAssetType<Holder::HolderConfig>("HolderConfig");
    RegisterAssetType<Holder::HolderInstaller>("HolderInstaller");
    // HolderConfig holds typed templates of HolderParentView and HolderView, so its data leans on
    // these component types as well as on its own.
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
    // CheckingConfig's prefab is a template of CheckingView, the finish marker that the checking
    // service instantiates.
    RegisterComponentType<Checking::CheckingView>("CheckingView");
    RegisterComponentType<Checking::CheckingFailTextView>("CheckingFailTextView");

    RegisterAssetType<Goal::GoalConfig>("GoalConfig");
    RegisterAssetType<Goal::GoalInstaller>("GoalInstaller");
    RegisterComponentType<Goal::GoalView>("GoalView");
    RegisterComponentType<Goal::GoalMenu>("GoalMenu");

    RegisterAssetType<Themes::ThemesConfig>("ThemesConfig");
    RegisterAssetType<Themes::ThemesInstaller>("ThemesInstaller");
    RegisterComponentType<Themes::ThemesView>("ThemesView");
    RegisterComponentType<Themes::ThemedFogView>("ThemedFogView");
    // A second config asset of this feature besides ThemesConfig, with no installer of its own in
    // this list.
    RegisterAssetType<Themes::ColourPaletteConfig>("ColourPaletteConfig");
    RegisterComponentType<Themes::ColourBlindPaletteView>("ColourBlindPaletteView");
    RegisterComponentType<Themes::ThemedUIImageView>("ThemedUIImageView");
    RegisterComponentType<Themes::ThemedUITextView>("ThemedUITextView");
}

}  // namespace Scripts
