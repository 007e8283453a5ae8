/*
 * Checks the shop's item data on load and answers lookups by type, id and unlock order. The
 * OnLoaded methods report a problem through the sink and carry on, so one load can list several.
 * Init sorts the two item lists into per-type caches; until it has run, the lookups by type find
 * nothing, and a later change to the lists needs another Init. GetUnlockable walks the full list
 * and does not depend on it.
 */
#include "progression/unlockables/UnlockablesConfig.h"

#include <set>

#include "progression/unlockables/UnlockableWidgetView.h"

namespace Scripts::Unlockables {

namespace {
// The lookups return references, so a type without a cache entry needs an empty list that outlives
// the call.
const std::vector<UnlockableConfig*> kNoItems;
}

void UnlockableConfig::OnLoaded(const ErrorSink& error) {
    // The id is the item's identity in the settings; ';' separates stored ids.
    if (id.empty())
        error("id", "expected a non-empty id");
    if (id.find(';') != std::string::npos)
        error("id", "an id cannot contain ';'");
}

void UnlockablesConfig::OnLoaded(const ErrorSink& error) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < unlockables.size(); ++i) {
        const std::string path = "unlockables[" + std::to_string(i) + "]";
        // insert reports in second whether the id was new, so the first holder passes and later
        // ones are named: ids a, b, a give one error, at unlockables[2].
        if (!unlockables[i])
            error(path, "expected an UnlockableConfig");
        else if (!ids.insert(unlockables[i]->id).second)
            error(path, "the id \"" + unlockables[i]->id + "\" is used twice");
    }
    // Compared by address, not by id as above: an entry must be the very object in unlockables to
    // count as listed.
    std::set<const UnlockableConfig*> ordered;
    for (std::size_t i = 0; i < unlockablesOrder.size(); ++i) {
        const std::string path = "unlockablesOrder[" + std::to_string(i) + "]";
        if (!unlockablesOrder[i])
            error(path, "expected an UnlockableConfig");
        else if (!ordered.insert(unlockablesOrder[i]).second)
            error(path, "the item \"" + unlockablesOrder[i]->id + "\" is listed twice");
    }
    // The shop sells in this order: an item left out could never be bought.
    for (const UnlockableConfig* item : unlockables)
        if (item && ordered.find(item) == ordered.end())
            error("unlockablesOrder",
                  "the item \"" + item->id + "\" is not listed, so it could never be bought");
    if (unlockablePriceBase < 0)
        error("unlockablePriceBase", "expected a price of 0 or more");
    // Zero is allowed: the price then stays at the base for every item.
    if (unlockablePriceIncrease < 0)
        error("unlockablePriceIncrease", "expected a step of 0 or more");
}

void UnlockablesConfig::Init() {
    _cachedUnlockables.clear();
    _cachedUnlockablesOrder.clear();
    _defaultUnlockables.clear();
    for (EUnlockableType type : kAllUnlockableTypes) {
        // Indexing alone creates the empty list, so a type with no items still has an entry.
        _cachedUnlockables[type];
        _cachedUnlockablesOrder[type];
    }
    for (UnlockableConfig* item : unlockables)
        if (item)
            _cachedUnlockables[item->type].push_back(item);
    for (UnlockableConfig* item : unlockablesOrder) {
        if (!item)
            continue;
        _cachedUnlockablesOrder[item->type].push_back(item);
        // try_emplace leaves an existing entry alone, so the first item of a type in the unlock
        // order becomes its default.
        _defaultUnlockables.try_emplace(item->type, item);
    }
}

const std::vector<UnlockableConfig*>& UnlockablesConfig::GetUnlockablesOfType(EUnlockableType type) const {
    const auto it = _cachedUnlockables.find(type);
    return it == _cachedUnlockables.end() ? kNoItems : it->second;
}

// Exact match; should two items share an id, the earlier one is returned.
UnlockableConfig* UnlockablesConfig::GetUnlockable(const std::string& id) const {
    for (UnlockableConfig* item : unlockables)
        if (item && item->id == id)
            return item;
    return nullptr;
}

const std::vector<UnlockableConfig*>& UnlockablesConfig::GetUnlockOrderOfType(EUnlockableType type) const {
    const auto it = _cachedUnlockablesOrder.find(type);
    return it == _cachedUnlockablesOrder.end() ? kNoItems : it->second;
}

UnlockableConfig* UnlockablesConfig::GetNextUnlockableToUnlock(EUnlockableType type,
                                                               int currentlyUnlocked) const {
    const std::vector<UnlockableConfig*>& order = GetUnlockOrderOfType(type);
    // The unlocked count doubles as the index of the next item, which holds while items are
    // unlocked in list order. With A, B, C and a count of 1 the result is B; a count of 3 means
    // nothing is left, hence null.
    if (currentlyUnlocked < 0 || static_cast<std::size_t>(currentlyUnlocked) >= order.size())
        return nullptr;
    return order[static_cast<std::size_t>(currentlyUnlocked)];
}

UnlockableConfig* UnlockablesConfig::GetDefaultUnlockableOfType(EUnlockableType type) const {
    const auto it = _defaultUnlockables.find(type);
    // Null when the type has no item in the unlock order.
    return it == _defaultUnlockables.end() ? nullptr : it->second;
}

}  // namespace Scripts::Unlockables
