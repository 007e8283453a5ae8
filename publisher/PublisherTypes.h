#pragma once

namespace Scripts {

// Registers the publisher services' configs, installers and components, and the local SDK's config.
void RegisterPublisherTypes();

}  // namespace Scripts
