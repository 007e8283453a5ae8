#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// Which data file makes which scene load, to find scenes that load themselves (directly, or round
// a chain of scenes and the assets they use) before the game starts loading without end. Nodes
// are data files (relative to the data folder). A scene load points from the file that asks for
// it to the scene's file; a use (an asset reference, a template) points from the user to the file
// it uses, because what the used file loads is loaded on the user's behalf.
class SceneLoadGraph final {
public:
    // `from` asks, in its field `field`, for the scene whose file is `sceneFile`.
    void AddSceneLoad(const std::string& from, const std::string& field, const std::string& sceneFile);
    // `from` uses `to`: whatever `to` loads, `from` loads.
    void AddUse(const std::string& from, const std::string& to);

    // A scene load that leads back to the file asking for it.
    struct Loop {
        std::string file;                // the file asking for the load
        std::string field;               // its field naming the scene
        std::vector<std::string> files;  // the chain from the scene's file back to `file`
    };
    // Every such load, in the order they were added.
    std::vector<Loop> FindLoops() const;

private:
    struct Load {
        int from = 0;
        int to = 0;
        std::string field;
    };
    int NodeOf(const std::string& file);
    std::vector<int> Components() const;
    std::vector<std::string> ChainBack(int start, int goal, const std::vector<int>& component) const;

    std::unordered_map<std::string, int> _ids;
    std::vector<std::string> _files;
    std::vector<std::vector<int>> _edges;  // node -> the nodes it points at
    std::vector<Load> _loads;
};

}  // namespace Engine
