#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "progression/unlockables/UnlockableConfig.h"

namespace Scripts::Unlockables {

// The player's shop items: what is unlocked, what is selected, buying the next item of a type.
class IUnlockablesService {
public:
    virtual ~IUnlockablesService() = default;

    // Raised after a purchase, with the item bought.
    virtual Engine::EventView<const UnlockableConfig&> OnItemUnlocked() = 0;
    // Raised after an item became the selected one of its type.
    virtual Engine::EventView<const UnlockableConfig&> OnItemSelected() = 0;
    // Buys the next item of the type that the player does not own yet, if affordable.
    virtual void UnlockItem(EUnlockableType type) = 0;
    // True when the item's id is unlocked.
    virtual bool IsItemUnlocked(const UnlockableConfig& item) const = 0;
    // Price of the next item of the type: base + increase * (unlocked count - 1), saturating.
    virtual int GetItemPrice(EUnlockableType type) const = 0;
    // What a locked item will cost when its turn comes: the price rule once every locked item
    // before it in the unlock order is bought. 0 for an owned item or one outside the unlock order.
    virtual int GetPriceOf(const UnlockableConfig& item) const = 0;
    // Selects an unlocked item (stored, OnItemSelected raised); a locked item is ignored.
    virtual void SelectItem(const UnlockableConfig& item) = 0;
    // True when the item is the selected one of its type.
    virtual bool IsItemSelected(const UnlockableConfig& item) const = 0;
    // The selected item of the type, or null.
    virtual const UnlockableConfig* GetSelectedItem(EUnlockableType type) const = 0;
    // The type's items in display order.
    virtual const std::vector<UnlockableConfig*>& GetUnlockablesOfType(EUnlockableType type) const = 0;
};

}  // namespace Scripts::Unlockables
