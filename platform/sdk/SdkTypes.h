#pragma once

namespace Engine::Quor {

// Makes the local SDK's config type known to data.
void RegisterSdkTypes();

}  // namespace Engine::Quor
