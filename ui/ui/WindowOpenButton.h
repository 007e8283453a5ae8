#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Scripts::UI {

// Opens another window (designer-linked) when its button is clicked: the settings' way to the assists.
class WindowOpenButton final : public Engine::Component {
public:
    Engine::GameObject* target = nullptr;  // the object carrying the Window to open

    template <class V>
    void Describe(V& v) {
        v.Field("target", target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Connections _connections;
};

}  // namespace Scripts::UI
