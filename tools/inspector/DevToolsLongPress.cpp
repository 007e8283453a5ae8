#include "tools/inspector/DevToolsLongPress.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiBehaviour.h"

namespace Scripts::Tools {

namespace {
// Raised here only; everyone else gets the subscribe-only view.
Engine::Event<>& LongPressedEvent() {
    static Engine::Event<> event;
    return event;
}
}  // namespace

Engine::EventView<> DevToolsLongPress::LongPressed() {
    return LongPressedEvent();
}

void DevToolsLongPress::OnPointerDown(const Engine::PointerEventData&) {
    _pressing = true;
    _heldSeconds = 0.0f;
}

void DevToolsLongPress::OnPointerUp(const Engine::PointerEventData&) {
    _pressing = false;
}

void DevToolsLongPress::OnDisable() {
    _pressing = false;
}

void DevToolsLongPress::Update() {
    if (!_pressing)
        return;
    if (!Engine::Input::GetMouseButton(0)) {
        _pressing = false;
        return;
    }
    // Sliding off the object cancels, so a drag that starts on it is not taken for the gesture.
    if (const auto* area = GetComponent<Engine::UiBehaviour>()) {
        const Engine::Vector3 p = Engine::Input::mousePosition();
        if (area->IsLaidOut() && !area->Contains({p.x, p.y})) {
            _pressing = false;
            return;
        }
    }
    // Real time: the tutorial may freeze the game with a time scale of 0.
    _heldSeconds += Engine::Time::unscaledDeltaTime();
    if (_heldSeconds >= holdSeconds) {
        _pressing = false;
        LongPressedEvent().Raise();
    }
}

}  // namespace Scripts::Tools
