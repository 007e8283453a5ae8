#pragma once

#include "progression/unlockables/IUnlockablesService.h"

namespace Scripts::Unlockables {

// Whether every item of the type is unlocked: nothing is left to buy.
inline bool AllItemsOwned(const IUnlockablesService& service, EUnlockableType type) {
    for (const UnlockableConfig* item : service.GetUnlockablesOfType(type))
        if (item && !service.IsItemUnlocked(*item))
            return false;
    return true;
}

}  // namespace Scripts::Unlockables
