#pragma once

namespace Scripts {

// Makes the ring score's and the announcements' config, installer and component types known to data.
void RegisterScoreTypes();

}  // namespace Scripts
