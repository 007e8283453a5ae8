#include "progression/unlockables/UnlockableTabButtonView.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Scripts::Unlockables {

namespace {
void SetGroup(Engine::CanvasGroup* group, bool shown) {
    if (!group)
        return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
}  // namespace

void UnlockableTabButtonView::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    // The button lives on this object: the subscription ends with this view.
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { DispatchClickedEvent(); });
}

void UnlockableTabButtonView::SetState(bool isActive) {
    SetGroup(_activeGroup, isActive);
    SetGroup(_inactiveGroup, !isActive);
}

}  // namespace Scripts::Unlockables
