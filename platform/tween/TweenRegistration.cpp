/*
 * Ties the type name used in data to the settings asset class.
 */
#include "platform/tween/TweenRegistration.h"

#include "platform/container/Registration.h"
#include "platform/tween/TweenSettings.h"

namespace Engine {

void RegisterTweenTypes() {
    RegisterAssetType<TweenSettings>("TweenSettings");
}

}  // namespace Engine
