#pragma once

namespace Scripts {

// shared/ is the lowest game folder: the records and interfaces that several subsystems meet on
// (the tile kinds, rings, goals and themes a stage is made of, the ring map, the window base, the
// sound and haptics calls), so that no subsystem folder has to include one that builds on it.

// Makes the shared records and the window base known to data.
void RegisterSharedTypes();

}  // namespace Scripts
