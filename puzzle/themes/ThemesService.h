/*
 * Keeps a pointer to the themes config for readers; config() returns null until Construct has run.
 */
#pragma once

#include "puzzle/themes/IThemesService.h"
#include "puzzle/themes/ThemesConfig.h"

namespace Scripts::Themes {

class ThemesService final : public IThemesService {
public:
    void Construct(ThemesConfig& config);
    const ThemesConfig* config() const { return _config; }

private:
    ThemesConfig* _config = nullptr;
};

}  // namespace Scripts::Themes
