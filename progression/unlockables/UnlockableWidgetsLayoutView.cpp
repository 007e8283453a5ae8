/*
 * Builds the widgets of one type and keeps their looks in step with the service. A click travels
 * from the widget through SelectItem to the service, and the new look comes back through the
 * service's events, which refresh the grid. WidgetOf matches items by address, so the config and
 * the events must hand out the same objects.
 */
#include "progression/unlockables/UnlockableWidgetsLayoutView.h"

#include "progression/unlockables/IUnlockablesService.h"
#include "progression/unlockables/UnlockableWidgetView.h"
#include "progression/unlockables/UnlockablesConfig.h"
#include "shared/ui/Window.h"

namespace Scripts::Unlockables {

void UnlockableWidgetsLayoutView::Construct(UnlockablesConfig& config,
                                            IUnlockablesService& unlockablesService) {
    _config = &config;
    _unlockablesService = &unlockablesService;
    _transformCached = &transform();
    _parentWindow = GetComponentInParent<UI::Window>();
    // Uses type, _config and _transformCached, so all three must be set by now.
    SpawnUnlockablesWidgets();
    _connections.Add(_unlockablesService->OnItemUnlocked(), [this](const UnlockableConfig& item) {
        // The refresh comes first, so the reveal plays over the unlocked look and not the locked
        // one.
        RefreshAllWidgets(&item);
        if (UnlockableWidgetView* widget = WidgetOf(item))
            widget->PlayReveal();
    });
    _connections.Add(_unlockablesService->OnItemSelected(),
                     [this](const UnlockableConfig& item) { RefreshAllWidgets(&item); });
    // Spawning gives a widget only its picture and name; opening the window brings its look up to
    // date.
    if (_parentWindow)
        _connections.Add(_parentWindow->Opened, [this] { RefreshAllWidgets(nullptr); });
}

void UnlockableWidgetsLayoutView::SpawnUnlockablesWidgets() {
    _spawnedUnlockables.clear();
    for (const UnlockableConfig* item : _config->GetUnlockablesOfType(type)) {
        UnlockableWidgetView* widget = _config->widgetPrefab.Instantiate(_transformCached);
        if (!widget)
            continue;
        widget->Initialize(*item);
        _spawnedUnlockables.push_back(widget);
        _connections.Add(widget->OnItemClicked,
                         [this](const UnlockableConfig& clicked) { SelectItem(clicked); });
    }
}

// One selection changes two widgets, the one chosen and the one that loses the mark, so the whole
// grid is asked again.
void UnlockableWidgetsLayoutView::RefreshAllWidgets(const UnlockableConfig*) {
    for (UnlockableWidgetView* widget : _spawnedUnlockables)
        if (widget && widget->item)
            widget->RefreshState(_unlockablesService->IsItemUnlocked(*widget->item),
                                 _unlockablesService->IsItemSelected(*widget->item));
}

void UnlockableWidgetsLayoutView::SelectItem(const UnlockableConfig& item) {
    _unlockablesService->SelectItem(item);
    // The service ignores a locked item; the player still sees that the tap landed, and the price.
    if (!_unlockablesService->IsItemUnlocked(item))
        if (UnlockableWidgetView* widget = WidgetOf(item))
            widget->ShowLockedPrice(_unlockablesService->GetPriceOf(item));
}

UnlockableWidgetView* UnlockableWidgetsLayoutView::WidgetOf(const UnlockableConfig& item) const {
    for (UnlockableWidgetView* widget : _spawnedUnlockables)
        if (widget && widget->item == &item)
            return widget;
    // Reached when the item is of another type or its widget could not be instantiated; callers
    // check for null.
    return nullptr;
}

}  // namespace Scripts::Unlockables
