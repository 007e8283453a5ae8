#include "puzzle/themes/ThemesTypes.h"

#include "platform/container/Registration.h"
#include "puzzle/themes/ThemesInstaller.h"
#include "puzzle/themes/ThemesView.h"

namespace Scripts {

void RegisterThemesTypes() {
    using namespace Engine;
    RegisterAssetType<Themes::ThemesConfig>("ThemesConfig");
    RegisterAssetType<Themes::ThemesInstaller>("ThemesInstaller");
    RegisterComponentType<Themes::ThemesView>("ThemesView");
}

}  // namespace Scripts
