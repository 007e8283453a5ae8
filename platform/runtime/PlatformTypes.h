#pragma once

namespace Engine {

// Makes the engine's own data types (composition root, materials, ...) known to data.
void RegisterPlatformTypes();

}  // namespace Engine
