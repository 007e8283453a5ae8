/*
 * Shows one shop item and reports clicks on it. Initialize binds the item, RefreshState is told
 * the item's status by the caller, and a click raises OnItemClicked without changing the look
 * itself.
 */
#include "progression/unlockables/UnlockableWidgetView.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Scripts::Unlockables {

void UnlockableWidgetView::Awake() {
    _buttonCached = GetComponent<Engine::Button>();
    if (_buttonCached)
        _connections.Add(_buttonCached->onClick, [this] { DispatchClickedEvent(); });
}

void UnlockableWidgetView::OnDestroy() {
    _connections.Clear();
}

void UnlockableWidgetView::Initialize(const UnlockableConfig& config) {
    // Only the address is kept, so the config must outlive the widget.
    item = &config;
    if (_uiImage)
        _uiImage->sprite = config.storeImage;
}

void UnlockableWidgetView::RefreshState(bool unlocked, bool selected) {
    if (_lockedState)
        _lockedState->SetAlpha(!unlocked && !selected ? 1.0f : 0.0f);
    if (_unlockedState)
        _unlockedState->SetAlpha(unlocked && !selected ? 1.0f : 0.0f);
    // Selected and unlocked gives alphas of 0, 0 and 1 for the three groups.
    if (_selectedState)
        _selectedState->SetAlpha(unlocked && selected ? 1.0f : 0.0f);
}

void UnlockableWidgetView::DispatchClickedEvent() {
    // A click before Initialize has no item to report and raises nothing.
    if (item)
        OnItemClicked.Raise(*item);
}

}  // namespace Scripts::Unlockables
