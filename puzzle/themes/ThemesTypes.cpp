/*
 * Registers the themes asset and component types with the engine by name.
 */
#include "puzzle/themes/ThemesTypes.h"

#include "frame/stages/IStagesService.h"
#include "platform/container/Registration.h"
#include "puzzle/themes/ThemedFogView.h"
#include "puzzle/themes/ThemesInstaller.h"
#include "puzzle/themes/ThemesView.h"

namespace Scripts {

void RegisterThemesTypes() {
    using namespace Engine;
    // The strings are the names that data uses, so changing one breaks data that still has the old
    // name.
    RegisterAssetType<Themes::ThemesConfig>("ThemesConfig");
    RegisterAssetType<Themes::ThemesInstaller>("ThemesInstaller");
    RegisterComponentType<Themes::ThemesView>("ThemesView");
    RegisterComponentType<Themes::ThemedFogView>("ThemedFogView");
}

}  // namespace Scripts
