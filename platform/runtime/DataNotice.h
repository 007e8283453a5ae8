#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Engine {

class GameObject;
class Image;
class Text;
class World;

// What a reload of the data folder did, on screen over the game (under --watch): the data errors of
// a change that was refused (file, field and problem, one a line) until a later change is sound,
// or for a moment the files that were applied.
class DataNotice final : public Component {
public:
    // Lines shown at most; more are summed up in one last line.
    static constexpr std::size_t kMostLines = 6;
    // Seconds (unscaled) the line about an applied change stays.
    static constexpr float kAppliedSeconds = 2.5f;

    // Makes the notice's objects in world, outside every scene, hidden until shown.
    static DataNotice* Create(World& world);
    void ShowErrors(const std::vector<std::string>& lines);
    void ShowApplied(const std::string& line);
    void Hide();
    bool showsErrors() const { return _showsErrors; }
    void Update() override;

private:
    void Show(const std::string& text, std::size_t lines, bool error);

    GameObject* _panel = nullptr;
    Image* _fill = nullptr;
    Text* _label = nullptr;
    bool _showsErrors = false;
    float _remaining = 0.0f;
};

}  // namespace Engine
