#pragma once

#include "platform/ui/ISpriteSizeProvider.h"
#include "platform/ui/ITextMeasurer.h"

namespace Engine {

// The outside services the UI toolkit measures with. Until the renderer plugs its own in, text is
// measured by ApproxTextMeasurer and sprite sizes are unknown (aspect-keeping images fill their rect).
class UiEnvironment final {
public:
    // The measurer in use; never null.
    static const ITextMeasurer& textMeasurer();
    // Uses measurer from now on (not owned; it must outlive the UI); null restores the approximate one.
    static void SetTextMeasurer(const ITextMeasurer* measurer);
    // The sprite size source, or null when none is plugged in.
    static const ISpriteSizeProvider* spriteSizes();
    static void SetSpriteSizeProvider(const ISpriteSizeProvider* provider);
};

}  // namespace Engine
