#pragma once

#include "platform/container/ServiceInstaller.h"
#include "puzzle/themes/ThemesConfig.h"
#include "puzzle/themes/ThemesService.h"

namespace Scripts::Themes {

// Registers the themes config and binds the themes service, built eagerly.
class ThemesInstaller final
    : public Engine::ServiceInstaller<ThemesConfig, IThemesService, ThemesService, Engine::Creation::Eager> {
};

}  // namespace Scripts::Themes
