#pragma once

namespace Engine {
class AssetDatabase;
class DataErrors;
}  // namespace Engine

namespace Scripts::GameLoop {

// The game's composition check: the boot scene's loader names the core scene; that scene must
// compose every service that it, the scenes loaded next to it and the stage scenes ask for.
void CheckCoreComposition(Engine::AssetDatabase& db, Engine::DataErrors& errors);

}  // namespace Scripts::GameLoop
