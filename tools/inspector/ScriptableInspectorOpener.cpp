#include "tools/inspector/ScriptableInspectorOpener.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/World.h"
#include "platform/ui/Graphic.h"
#include "shared/ui/Window.h"
#include "tools/DevToolsPrefsStrings.h"
#include "tools/inspector/DevToolsLongPress.h"

namespace Scripts::Tools {

namespace {
// Seconds of real time between looks for the label while it has not been found (it may sit in a
// scene that loads later, or be inactive for a while).
constexpr float kLabelRetrySeconds = 1.0f;
}  // namespace

bool ScriptableInspectorOpener::DevToolsEnabled() {
    return Engine::PlayerPrefs::GetInt(DevToolsPrefsStrings::DEV_TOOLS_ENABLED, 0) == 1;
}

void ScriptableInspectorOpener::Awake() {
    _window = GetComponent<UI::Window>();
    _connections.Add(DevToolsLongPress::LongPressed(), [this] { Toggle(); });
    _connections.Add(gameObject().world().sceneLoaded,
                     [this](Engine::Scene&, Engine::LoadSceneMode) { AttachToLabels(); });
    _subscribedToScenes = true;
}

void ScriptableInspectorOpener::OnDestroy() {
    _connections.Clear();
    _subscribedToScenes = false;
}

void ScriptableInspectorOpener::Start() {
    AttachToLabels();
}

void ScriptableInspectorOpener::Update() {
    if (Engine::Input::GetKeyDown(key))
        Toggle();
    if (_attachedLabelCount == 0) {
        _retrySeconds -= Engine::Time::unscaledDeltaTime();
        if (_retrySeconds <= 0.0f)
            AttachToLabels();
    }
}

void ScriptableInspectorOpener::Toggle() {
    if (!DevToolsEnabled())
        return;
    UI::Window* window = _window.Get();
    if (!window)
        return;
    if (window->IsOpened())
        window->Close();
    else
        window->Open();
}

void ScriptableInspectorOpener::AttachToLabels() {
    _retrySeconds = kLabelRetrySeconds;
    if (labelName.empty())
        return;
    for (const auto& object : gameObject().world().objects()) {
        if (!object || object->IsDestroyed() || object->GetComponent<DevToolsLongPress>())
            continue;
        bool matches = object->name() == labelName;
        for (const auto& component : object->components())
            matches = matches || (component && component->TypeName() == labelName);
        if (!matches)
            continue;
        auto* press = object->AddComponent<DevToolsLongPress>();
        press->holdSeconds = pressSeconds;
        // The press must reach the label: a text drawn as a pure decoration would let it through.
        if (auto* graphic = object->GetComponent<Engine::Graphic>())
            graphic->raycastTarget = true;
        ++_attachedLabelCount;
    }
}

}  // namespace Scripts::Tools
