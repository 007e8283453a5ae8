#pragma once

#include "platform/ui/Text.h"
#include "puzzle/themes/ThemedGraphicView.h"

namespace Scripts::Themes {

// Tints a UI text label with the current stage theme's UI colour, now and at every spawn.
class ThemedUITextView final : public ThemedGraphicView {
protected:
    Engine::Graphic* FindGraphic() override { return GetComponent<Engine::Text>(); }
};

}  // namespace Scripts::Themes
