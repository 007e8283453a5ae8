#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Scripts::PlayerControl {
class IPlayerControlService;
}
namespace Scripts::Stages {
class IStagesService;
}

namespace Scripts::UI {

// Menus without a pointer: Tab (Shift+Tab back), the up and down arrows, and left and right while no
// stage is being played move a visible focus ring between the buttons a tap could reach now, in
// reading order; Enter or Space presses the focused one. The ring first lands on the largest such
// button (the screen's main action), shows only after a key asked for it, and hides at a tap.
class MenuFocus final : public Engine::Component {
public:
    Engine::GameObject* ring = nullptr;  // the focus ring (a RectTransform with an Image) on a top canvas
    float margin = 14.0f;                // reference pixels the ring stands out round its button

    template <class V>
    void Describe(V& v) {
        v.Field("ring", ring);
        v.Field("margin", margin);
    }
    void Construct(PlayerControl::IPlayerControlService& playerControlService,
                   Stages::IStagesService& stagesService);

    void OnButtonPressed(int key);
    // The focused button while the ring shows, else null.
    Engine::Button* Focused() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The buttons a tap could reach now, in reading order (top to bottom, then left to right).
    void Collect(std::vector<Engine::Button*>& out) const;
    void Move(int step);
    void Show(Engine::Button* button);
    void Hide();
    void PlaceRing();

    PlayerControl::IPlayerControlService* _playerControlService = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    Engine::Handle<Engine::Button> _focused;
    Engine::RectTransform* _ringRect = nullptr;
    mutable std::vector<Engine::Button*> _candidates;  // reused between key presses
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
