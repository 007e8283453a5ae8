#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/unlockables/EUnlockableType.h"

namespace Scripts::UI {
class Window;
}

namespace Scripts::Unlockables {

class IUnlockablesService;
class UnlockableConfig;
class UnlockablesConfig;
class UnlockableWidgetView;

// The shop grid of one type: one widget per item, in display order, refreshed when the shop opens
// and whenever an item is unlocked or selected. A bought item plays its reveal; a tapped locked one
// says its price.
class UnlockableWidgetsLayoutView final : public Engine::Component {
public:
    EUnlockableType type = EUnlockableType::None;

    template <class V>
    void Describe(V& v) {
        v.Field("type", type);
    }

    void Construct(UnlockablesConfig& config, IUnlockablesService& unlockablesService);
    void SpawnUnlockablesWidgets();
    // The argument is not used: every widget is refreshed.
    void RefreshAllWidgets(const UnlockableConfig* selectedUnlockable);
    void SelectItem(const UnlockableConfig& item);
    const std::vector<UnlockableWidgetView*>& spawnedUnlockables() const { return _spawnedUnlockables; }

protected:
    void OnDestroy() override { _connections.Clear(); }

private:
    UnlockableWidgetView* WidgetOf(const UnlockableConfig& item) const;

    IUnlockablesService* _unlockablesService = nullptr;
    UnlockablesConfig* _config = nullptr;
    std::vector<UnlockableWidgetView*> _spawnedUnlockables;
    Engine::Transform* _transformCached = nullptr;
    UI::Window* _parentWindow = nullptr;
    // Dropped when the grid is destroyed (while its widgets and window still exist), so that the
    // services never call a destroyed grid.
    Engine::Connections _connections;
};

}  // namespace Scripts::Unlockables
