#pragma once

namespace Scripts {

// Makes every type of the engine and the game known to data, once per process.
void RegisterGameTypes();

}  // namespace Scripts
