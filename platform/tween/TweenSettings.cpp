#include "platform/tween/TweenSettings.h"

namespace Engine {

void TweenSettings::OnLoaded(const ErrorSink& error) {
    // "Unset" means "use the default", so it cannot be the default itself.
    if (defaultEase == Ease::Unset)
        error("defaultEase", "an easing name other than Unset");
}

}  // namespace Engine
