#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/input/InputState.h"
#include "platform/scene/Component.h"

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
// "DevToolsEnabled" holds 1, so players never meet the inspector. The labels live in other
// scenes (one per screen), so they are looked up by name whenever a scene loads, and the press
// detector is added to each of them.
class ScriptableInspectorOpener final : public Engine::Component {
public:
    std::string labelName = "CurrentStageLabel";  // object name or component type name of the labels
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
    // Labels that carry the press detector.
    int attachedLabelCount() const { return _attachedLabelCount; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AttachToLabels();

    Engine::Handle<UI::Window> _window;
    int _attachedLabelCount = 0;
    Engine::Connections _connections;
    bool _subscribedToScenes = false;
    float _retrySeconds = 0.0f;  // real time until the next look for the labels
};

}  // namespace Scripts::Tools
