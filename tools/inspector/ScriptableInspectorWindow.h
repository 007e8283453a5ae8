#pragma once

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace Scripts::UI {
class Window;
}

namespace Scripts::Tools {

// Shows the inspector's scrolling area only while its window is open, so the list is built and
// laid out only when someone looks at it.
class ScriptableInspectorWindow final : public Engine::Component {
public:
    Engine::GameObject* scrollViewObject = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("scrollViewObject", scrollViewObject);
    }

    void OnWindowOpened();
    void OnWindowClosed();
    UI::Window* parentWindow() const { return _parentWindow.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<UI::Window> _parentWindow;
    Engine::Connections _connections;
};

}  // namespace Scripts::Tools
