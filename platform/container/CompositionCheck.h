#pragma once

#include <string>
#include <vector>

namespace Engine {

class AssetDatabase;
class DataErrors;

// Where the name of the core scene comes from: the data file and field that give it.
struct CoreSceneSource {
    std::string file;
    std::string field;
    std::string scene;
};

// Checks, without building a service, that the core scene composes the game: the scene exists,
// holds exactly one composition root, every installer slot names an installer, and every
// Construct of a bound service (and its build-after list), and of a component in the core scene
// or in laterScenes (scenes loaded once the core is composed), finds a registration. Each problem
// names the data file and field; the game refuses to start on the same problems.
void CheckComposition(AssetDatabase& db, const CoreSceneSource& core,
                      const std::vector<std::string>& laterScenes, DataErrors& errors);

}  // namespace Engine
