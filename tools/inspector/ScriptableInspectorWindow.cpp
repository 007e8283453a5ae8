/*
 * Ties the active state of scrollViewObject to the Opened and Closed events of the window on the
 * same object.
 */
#include "tools/inspector/ScriptableInspectorWindow.h"

#include "shared/ui/Window.h"

namespace Scripts::Tools {

void ScriptableInspectorWindow::Awake() {
    _parentWindow = GetComponent<UI::Window>();
    if (UI::Window* window = _parentWindow.Get()) {
        _connections.Add(window->Opened, [this] { OnWindowOpened(); });
        _connections.Add(window->Closed, [this] { OnWindowClosed(); });
    }
    // Starts the area hidden whatever state it was saved in; the Opened event then shows it.
    if (scrollViewObject)
        scrollViewObject->SetActive(false);
}

void ScriptableInspectorWindow::OnDestroy() {
    // The handlers capture this, so they must be gone before the component is.
    _connections.Clear();
    _parentWindow = nullptr;
}

void ScriptableInspectorWindow::OnWindowOpened() {
    if (scrollViewObject)
        scrollViewObject->SetActive(true);
}

void ScriptableInspectorWindow::OnWindowClosed() {
    if (scrollViewObject)
        scrollViewObject->SetActive(false);
}

}  // namespace Scripts::Tools
