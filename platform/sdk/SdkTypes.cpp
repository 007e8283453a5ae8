/*
 * Registers LocalSdkConfig as an asset type under its own class name.
 */
#include "platform/sdk/SdkTypes.h"

#include "platform/container/Registration.h"
#include "platform/sdk/LocalSdkConfig.h"

namespace Engine::Quor {

void RegisterSdkTypes() {
    RegisterAssetType<LocalSdkConfig>("LocalSdkConfig");
}

}  // namespace Engine::Quor
