#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/input/InputState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Engine {
class Scene;
enum class LoadSceneMode;
}  // namespace Engine

namespace Scripts::UI {
class Window;
}

namespace Scripts::Tools {

// Opens and closes the inspector window on its own object: with the key (F1) on a desktop, and
// with a long press on the stage label on a phone. Both work only while the setting
// "DevToolsEnabled" holds 1, so players never meet the inspector. The label lives in another
// scene, so it is found by name whenever a scene loads, and the press detector is added to it.
class ScriptableInspectorOpener final : public Engine::Component {
public:
    std::string labelName = "CurrentStageLabel";  // object name or component type name of the label
    int key = Engine::KeyCode::F1;
    float pressSeconds = 2.0f;  // seconds of real time the label must be held

    template <class V>
    void Describe(V& v) {
        v.Field("labelName", labelName);
        v.Field("key", key);
        v.Field("pressSeconds", pressSeconds);
    }

    // Opens the window when closed and closes it when open, if the developer tools are enabled.
    void Toggle();
    static bool DevToolsEnabled();
    // The label the press detector was added to, once found.
    Engine::GameObject* attachedLabel() const { return _attachedLabel.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AttachToLabel();

    Engine::Handle<UI::Window> _window;
    Engine::Handle<Engine::GameObject> _attachedLabel;
    Engine::EventHandlerId _longPressId{};
    Engine::EventHandlerId _sceneLoadedId{};
    bool _subscribedToScenes = false;
    float _retrySeconds = 0.0f;  // real time until the next look for the label
};

}  // namespace Scripts::Tools
