#pragma once

#include <map>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Prefab.h"
#include "progression/unlockables/UnlockableConfig.h"

namespace Scripts::Unlockables {

class UnlockableWidgetView;

// The shop's catalogue: items in display order and in unlock order, the widget template and prices.
class UnlockablesConfig final : public Engine::Asset {
public:
    std::vector<UnlockableConfig*> unlockables;       // display order
    std::vector<UnlockableConfig*> unlockablesOrder;  // unlock order
    Engine::Prefab<UnlockableWidgetView> widgetPrefab;
    int unlockablePriceBase = 1000;     // gold, price factor of the price rule
    int unlockablePriceIncrease = 500;  // gold, added per item already unlocked

    template <class V>
    void Describe(V& v) {
        v.Field("unlockables", unlockables);
        v.Field("unlockablesOrder", unlockablesOrder);
        v.Field("widgetPrefab", widgetPrefab);
        v.Field("unlockablePriceBase", unlockablePriceBase);
        v.Field("unlockablePriceIncrease", unlockablePriceIncrease);
    }
    void OnLoaded(const ErrorSink& error) override;

    // Splits both lists by type and picks each type's default; run once before any other use.
    void Init();
    // The type's items in display order (the cached list itself).
    const std::vector<UnlockableConfig*>& GetUnlockablesOfType(EUnlockableType type) const;
    // The first item of the display list with this id, or null.
    UnlockableConfig* GetUnlockable(const std::string& id) const;
    // The entry at position currentlyUnlocked of the type's unlock order, or null past its end.
    UnlockableConfig* GetNextUnlockableToUnlock(EUnlockableType type, int currentlyUnlocked) const;
    // The type's unlock order (the cached list itself).
    const std::vector<UnlockableConfig*>& GetUnlockOrderOfType(EUnlockableType type) const;
    // The first item of the type in the unlock order, or null when the type has none.
    UnlockableConfig* GetDefaultUnlockableOfType(EUnlockableType type) const;

private:
    std::map<EUnlockableType, UnlockableConfig*> _defaultUnlockables;
    std::map<EUnlockableType, std::vector<UnlockableConfig*>> _cachedUnlockables;
    std::map<EUnlockableType, std::vector<UnlockableConfig*>> _cachedUnlockablesOrder;
};

}  // namespace Scripts::Unlockables
