/*
 * Registers the themes config and binds the themes service for eager creation; the load check
 * reports an installer without a config.
 */
#include "puzzle/themes/ThemesInstaller.h"

#include "platform/container/Container.h"
#include "puzzle/themes/ThemesService.h"

namespace Scripts::Themes {

void ThemesInstaller::InstallBindings(Engine::Container& container) {
    container.RegisterInstance<ThemesConfig>(config);
    container.Bind<IThemesService, ThemesService>(Engine::Creation::Eager);
}

void ThemesInstaller::OnLoaded(const ErrorSink& error) {
    if (!config)
        error("config", "expected a ThemesConfig");
}

}  // namespace Scripts::Themes
