#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Scripts::UI {

class Window;

// Slides an element of a window up into place when the window opens and down out of it when it
// closes, on game time.
class WindowPopUpAnimation final : public Engine::Component {
public:
    template <class V>
    void Describe(V&) {}

    bool IsAnimating() const { return _animating; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float _animationSpeed = 10.0f;  // slide fraction per second: a full slide takes 0.1 s
    static constexpr float _positionDisplacement =
        30.0f;  // local units below the resting position when hidden

    void OnOpened();
    void OnClosed();

    Engine::Transform* _transformCached = nullptr;
    Engine::Handle<Window> _parentWindow;
    Engine::Vector3 _startingLocalPosition;
    bool _animating = false;
    bool _showing = false;
    float _animationTimer = 0.0f;
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
