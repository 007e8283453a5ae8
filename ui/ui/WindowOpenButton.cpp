/*
 * Opens the target's window on a click, looking the window up afresh each time; without a button
 * or target, clicks do nothing.
 */
#include "ui/ui/WindowOpenButton.h"

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "shared/ui/Window.h"

namespace Scripts::UI {

void WindowOpenButton::Awake() {
    auto* button = GetComponent<Engine::Button>();
    if (!button || !target)
        return;
    // Resolved at click time, so a handle that yields no object is skipped.
    Engine::Handle<Engine::GameObject> window(target);
    _connections.Add(button->onClick, [window] {
        if (Engine::GameObject* object = window.Get())
            if (Window* w = object->GetComponent<Window>(); w && !w->IsOpened())
                w->Open();
    });
}

void WindowOpenButton::OnDestroy() {
    _connections.Clear();
}

}  // namespace Scripts::UI
