/*
 * Gathers the tab buttons and pages below it once, in Awake, and keeps the current type as the
 * only state. A click passes its type to ChangeTab, which stores it and has RefreshTabs update
 * both lists.
 */
#include "progression/unlockables/UnlockableTabsView.h"

#include "progression/unlockables/UnlockableTabButtonView.h"
#include "progression/unlockables/UnlockableTabView.h"

namespace Scripts::Unlockables {

void UnlockableTabsView::Awake() {
    _currentTab = EUnlockableType::None;
    _tabButtons = GetComponentsInChildren<UnlockableTabButtonView>(true);
    _tabWindows = GetComponentsInChildren<UnlockableTabView>(true);
    // The tabs are this object's descendants: the subscriptions end with this view.
    for (UnlockableTabButtonView* button : _tabButtons)
        _connections.Add(button->OnClicked, [this](EUnlockableType tab) { ChangeTab(tab); });
}

void UnlockableTabsView::ChangeTab(EUnlockableType newTab) {
    // A repeated click changes nothing. The starting type would also stop here, which is why Start
    // calls RefreshTabs directly.
    if (newTab == _currentTab)
        return;
    _currentTab = newTab;
    RefreshTabs();
}

void UnlockableTabsView::RefreshTabs() {
    for (UnlockableTabButtonView* button : _tabButtons)
        button->SetState(button->type == _currentTab);
    for (UnlockableTabView* view : _tabWindows)
        view->SetState(view->type == _currentTab);
}

}  // namespace Scripts::Unlockables
