/*
 * Opens or closes the window on its own object to match a tab's state, asking the window itself
 * whether it is open; without a window it does nothing.
 */
#include "progression/unlockables/UnlockableTabView.h"

#include "shared/ui/Window.h"

namespace Scripts::Unlockables {

void UnlockableTabView::Awake() {
    _windowCached = GetComponent<UI::Window>();
}

void UnlockableTabView::SetState(bool isActive) {
    if (!_windowCached || _windowCached->IsOpened() == isActive)
        return;
    if (isActive)
        _windowCached->Open();
    else
        _windowCached->Close();
}

}  // namespace Scripts::Unlockables
