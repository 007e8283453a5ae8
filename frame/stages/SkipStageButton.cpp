/*
 * Shows or hides a skip button from the stage service's finish events and turns a click into a
 * skip request. Visibility goes through a canvas group on the same object, which also switches the
 * input off. Construct has to run before Awake, because Awake subscribes through the service
 * pointer without testing it.
 */
#include "frame/stages/SkipStageButton.h"

#include "frame/stages/IStagesService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Scripts::Stages {

void SkipStageButton::Awake() {
    _button = GetComponent<Engine::Button>();
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // RefreshButtonState writes to the group without a null test, so one is added when the object
    // has none.
    if (!_canvasGroup)
        _canvasGroup = gameObject().AddComponent<Engine::CanvasGroup>();
    if (_button)
        _connections.Add(_button->onClick, [this] { OnButtonClicked(); });
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int id, bool success) { RefreshButtonState(id, success); });
}

void SkipStageButton::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    _connections.Clear();
}

void SkipStageButton::OnButtonClicked() {
    _stagesService->SkipCurrentStage();
}

// For example, after a loss of stage 4 the id 4 is stored and the button stays hidden; a second
// loss of 4 matches and shows it; a win of 4 matches too, but success hides it.
void SkipStageButton::RefreshButtonState(int stageId, bool success) {
    // The id compared is that of the previous finish, won or lost: a repeat loss of it offers the skip.
    const bool show = stageId == _lastFailedStageId && !success;
    if (stageId != _lastFailedStageId)
        _lastFailedStageId = stageId;
    _canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
    _canvasGroup->interactable = show;
    _canvasGroup->blocksRaycasts = show;
}

}  // namespace Scripts::Stages
