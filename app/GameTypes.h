#pragma once

namespace TileTube {

// Makes every type of the engine and the game known to data, once per process.
void RegisterGameTypes();

}  // namespace TileTube
