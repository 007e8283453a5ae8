#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Engine {

class GameObject;
class Text;
class World;

// A small notice at the top of the screen, over the game, while settings could not be saved: the
// game goes on with them in memory and tries again.
class SaveNotice final : public Component {
public:
    // The text the player sees.
    static constexpr const char* kText = "Progress not saved yet - retrying";
    // Seconds (unscaled) the notice stays after a failed write.
    static constexpr float kShowSeconds = 6.0f;

    // Makes the notice's objects in world, outside every scene, hidden until Show.
    static SaveNotice* Create(World& world);
    void Show();
    void Hide();
    void Update() override;

private:
    GameObject* _panel = nullptr;
    float _remaining = 0.0f;
};

}  // namespace Engine
