#pragma once

namespace Scripts {

// Makes the tile puzzle's config, installer and component types known to data.
void RegisterPuzzleTypes();

}  // namespace Scripts
