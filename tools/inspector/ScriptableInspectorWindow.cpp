#include "tools/inspector/ScriptableInspectorWindow.h"

#include "shared/ui/Window.h"

namespace Scripts::Tools {

void ScriptableInspectorWindow::Awake() {
    _parentWindow = GetComponent<UI::Window>();
    if (UI::Window* window = _parentWindow.Get()) {
        _openedId = window->Opened.Add([this] { OnWindowOpened(); });
        _closedId = window->Closed.Add([this] { OnWindowClosed(); });
    }
    if (scrollViewObject)
        scrollViewObject->SetActive(false);
}

void ScriptableInspectorWindow::OnDestroy() {
    if (UI::Window* window = _parentWindow.Get()) {
        window->Opened.Remove(_openedId);
        window->Closed.Remove(_closedId);
    }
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
