#pragma once

#include "platform/ui/Image.h"
#include "puzzle/themes/ThemedGraphicView.h"

namespace Scripts::Themes {

// Tints a UI image with the current stage theme's UI colour, now and at every spawn.
class ThemedUIImageView final : public ThemedGraphicView {
protected:
    Engine::Graphic* FindGraphic() override { return GetComponent<Engine::Image>(); }
};

}  // namespace Scripts::Themes
