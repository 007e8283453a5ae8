/*
 * Registers one component type and two asset types under their data names, then calls the
 * graphics, tween and UI registration functions, so that a single call makes all these groups
 * known.
 */
#include "platform/runtime/PlatformTypes.h"

#include "platform/container/CompositionRoot.h"
#include "platform/container/Registration.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/TweenRegistration.h"
#include "platform/ui/UiTypes.h"

namespace Engine {

void RegisterPlatformTypes() {
    RegisterComponentType<CompositionRoot>("CompositionRoot");
    RegisterAssetType<Material>("Material");
    RegisterAssetType<RenderSettings>("RenderSettings");
    RegisterGraphicsTypes();
    RegisterTweenTypes();
    RegisterUiTypes();
}

}  // namespace Engine
