/*
 * Stores the themes config by pointer, without copying or applying it.
 */
#include "puzzle/themes/ThemesService.h"

namespace Scripts::Themes {

void ThemesService::Construct(ThemesConfig& config) {
    _config = &config;
}

}  // namespace Scripts::Themes
