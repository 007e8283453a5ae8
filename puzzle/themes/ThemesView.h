#pragma once

#include "platform/scene/CachedView.h"

namespace Scripts::Themes {

// A bare anchor for themed scene content, with its own transform and object stored by the template.
class ThemesView final : public Engine::CachedView {};

}  // namespace Scripts::Themes
