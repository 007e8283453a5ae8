#include "progression/unlockables/UnlockablesService.h"

#include <algorithm>

#include "platform/prefs/PlayerPrefs.h"
#include "progression/gold/SaturatingInt.h"
#include "progression/unlockables/UnlockablesPrefs.h"

namespace Scripts::Unlockables {

using Engine::PlayerPrefs;

namespace {
std::string SelectedKey(EUnlockableType type) {
    return UnlockableTypeName(type) + UnlockablesPrefs::SelectedItemSuffix;
}
}  // namespace

void UnlockablesService::Construct(UnlockablesConfig& config, Gold::IGoldService& goldService) {
    _config = &config;
    _goldService = &goldService;
    LoadAllItemsStatus();
}

void UnlockablesService::LoadAllItemsStatus() {
    // Every piece between ';' is an id, empty pieces included: the value the service writes ends
    // with ';', so the empty id is always a member and is written back like any other.
    const std::string stored = PlayerPrefs::GetString(UnlockablesPrefs::UnlockedItems, "");
    _unlockedItems.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = stored.find(';', start);
        AddUnlocked(stored.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }

    for (EUnlockableType type : kAllUnlockableTypes) {
        // A type always owns its default item; it is added in memory and written with the next purchase.
        const UnlockableConfig* defaultItem = _config->GetDefaultUnlockableOfType(type);
        if (defaultItem)
            AddUnlocked(defaultItem->id);
        _unlockedItemsAmount[type] = CountUnlockedInOrder(type);

        // The stored selection comes back when it still names an unlocked item of this type.
        const UnlockableConfig* selected = defaultItem;
        const std::string key = SelectedKey(type);
        if (PlayerPrefs::HasKey(key)) {
            const UnlockableConfig* storedItem = _config->GetUnlockable(PlayerPrefs::GetString(key, ""));
            if (storedItem && storedItem->type == type && IsItemUnlocked(*storedItem))
                selected = storedItem;
        }
        _selectedItems[type] = selected;
    }
}

bool UnlockablesService::IsUnlocked(const std::string& id) const {
    return std::find(_unlockedItems.begin(), _unlockedItems.end(), id) != _unlockedItems.end();
}

void UnlockablesService::AddUnlocked(const std::string& id) {
    if (!IsUnlocked(id))
        _unlockedItems.push_back(id);
}

int UnlockablesService::CountUnlockedInOrder(EUnlockableType type) const {
    int count = 0;
    for (const UnlockableConfig* item : _config->GetUnlockOrderOfType(type))
        if (item && IsItemUnlocked(*item))
            ++count;
    return count;
}

UnlockableConfig* UnlockablesService::NextToUnlock(EUnlockableType type) const {
    // Walks the unlock order from its start, so that an item skipped in an earlier run (a damaged or
    // edited stored value) is offered before later ones, and an owned item is never sold again.
    for (int position = 0;; ++position) {
        UnlockableConfig* item = _config->GetNextUnlockableToUnlock(type, position);
        if (!item || !IsItemUnlocked(*item))
            return item;
    }
}

int UnlockablesService::UnlockedItemsAmount(EUnlockableType type) const {
    const auto it = _unlockedItemsAmount.find(type);
    return it == _unlockedItemsAmount.end() ? 0 : it->second;
}

void UnlockablesService::UnlockItem(EUnlockableType type) {
    UnlockableConfig* next = NextToUnlock(type);
    if (!next)
        return;
    const int price = GetItemPrice(type);
    if (!_goldService->HasGold(price))
        return;
    // The gold, the unlocked list and the selection are one purchase: stored together or not at all.
    const PlayerPrefs::Transaction purchase;
    // The item is counted and selected before any event, so that every handler (the shop's buttons
    // redraw their price on the balance event) sees the whole purchase.
    AddUnlocked(next->id);
    _unlockedItemsAmount[type] = CountUnlockedInOrder(type);
    SaveUnlockedItems();
    _selectedItems[type] = next;
    SaveSelectedItem(*next);
    _goldService->SpendGold(price);
    _onItemSelected.Raise(*next);
    _onItemUnlocked.Raise(*next);
}

bool UnlockablesService::IsItemUnlocked(const UnlockableConfig& item) const {
    return IsUnlocked(item.id);
}

int UnlockablesService::GetItemPrice(EUnlockableType type) const {
    const std::int64_t steps = static_cast<std::int64_t>(UnlockedItemsAmount(type)) - 1;
    return Gold::SaturateToInt(static_cast<std::int64_t>(_config->unlockablePriceBase) +
                               static_cast<std::int64_t>(_config->unlockablePriceIncrease) * steps);
}

int UnlockablesService::GetPriceOf(const UnlockableConfig& item) const {
    if (IsItemUnlocked(item))
        return 0;
    std::int64_t lockedBefore = 0;
    for (const UnlockableConfig* other : _config->GetUnlockOrderOfType(item.type)) {
        if (other == &item) {
            const std::int64_t steps = UnlockedItemsAmount(item.type) + lockedBefore - 1;
            return Gold::SaturateToInt(static_cast<std::int64_t>(_config->unlockablePriceBase) +
                                       static_cast<std::int64_t>(_config->unlockablePriceIncrease) * steps);
        }
        if (other && !IsItemUnlocked(*other))
            ++lockedBefore;
    }
    return 0;
}

void UnlockablesService::SelectItem(const UnlockableConfig& item) {
    if (!IsItemUnlocked(item))
        return;
    _selectedItems[item.type] = &item;
    SaveSelectedItem(item);
    _onItemSelected.Raise(item);
}

bool UnlockablesService::IsItemSelected(const UnlockableConfig& item) const {
    return GetSelectedItem(item.type) == &item;
}

const UnlockableConfig* UnlockablesService::GetSelectedItem(EUnlockableType type) const {
    const auto it = _selectedItems.find(type);
    return it == _selectedItems.end() ? nullptr : it->second;
}

const std::vector<UnlockableConfig*>& UnlockablesService::GetUnlockablesOfType(EUnlockableType type) const {
    return _config->GetUnlockablesOfType(type);
}

void UnlockablesService::SaveUnlockedItems() const {
    std::string value;
    for (const std::string& id : _unlockedItems) {
        value += id;
        value += ';';
    }
    PlayerPrefs::SetString(UnlockablesPrefs::UnlockedItems, value);
}

void UnlockablesService::SaveSelectedItem(const UnlockableConfig& item) const {
    PlayerPrefs::SetString(SelectedKey(item.type), item.id);
}

}  // namespace Scripts::Unlockables
