#pragma once

#include "platform/assets/Asset.h"

namespace Scripts::Themes {

// Settings of the themes subsystem; it has none yet, the looks live in each stage's ThemeConfig.
class ThemesConfig final : public Engine::Asset {
public:
    template <class V>
    void Describe(V&) {}
};

}  // namespace Scripts::Themes
