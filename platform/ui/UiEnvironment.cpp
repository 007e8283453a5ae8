/*
 * Keeps two process-wide pointers that the setters swap and the getters read; the sprite size
 * source may be null, so its callers must check.
 */
#include "platform/ui/UiEnvironment.h"

#include "platform/ui/ApproxTextMeasurer.h"

namespace Engine {
namespace {
const ApproxTextMeasurer kApprox;
const ITextMeasurer* g_measurer = &kApprox;
const ISpriteSizeProvider* g_spriteSizes = nullptr;
}  // namespace

const ITextMeasurer& UiEnvironment::textMeasurer() {
    return *g_measurer;
}
void UiEnvironment::SetTextMeasurer(const ITextMeasurer* measurer) {
    // Null maps to kApprox, so the dereference in textMeasurer() always has a target.
    g_measurer = measurer ? measurer : &kApprox;
}
const ISpriteSizeProvider* UiEnvironment::spriteSizes() {
    return g_spriteSizes;
}
void UiEnvironment::SetSpriteSizeProvider(const ISpriteSizeProvider* provider) {
    g_spriteSizes = provider;
}

}  // namespace Engine
