#pragma once

namespace Scripts {

// Makes the game frame's config, installer and component types known to data.
void RegisterFrameTypes();

}  // namespace Scripts
