#pragma once

#include <string>

namespace Engine {

// A loaded scene: a named group of root objects that load and unload together.
class Scene final {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _isLoaded; }

private:
    friend class World;
    std::string _name;
    int _buildIndex;
    bool _isLoaded = false;
};

enum class LoadSceneMode { Single, Additive };

}  // namespace Engine
