#pragma once

#include <map>
#include <string>
#include <vector>

#include "progression/gold/IGoldService.h"
#include "progression/unlockables/IUnlockablesService.h"
#include "progression/unlockables/UnlockablesConfig.h"

namespace Scripts::Unlockables {

class UnlockablesService final : public IUnlockablesService {
public:
    Engine::EventView<const UnlockableConfig&> OnItemUnlocked() override { return _onItemUnlocked; }
    Engine::EventView<const UnlockableConfig&> OnItemSelected() override { return _onItemSelected; }

    void Construct(UnlockablesConfig& config, Gold::IGoldService& goldService);
    void UnlockItem(EUnlockableType type) override;
    bool IsItemUnlocked(const UnlockableConfig& item) const override;
    int GetItemPrice(EUnlockableType type) const override;
    int GetPriceOf(const UnlockableConfig& item) const override;
    void SelectItem(const UnlockableConfig& item) override;
    bool IsItemSelected(const UnlockableConfig& item) const override;
    const UnlockableConfig* GetSelectedItem(EUnlockableType type) const override;
    const std::vector<UnlockableConfig*>& GetUnlockablesOfType(EUnlockableType type) const override;

    // The unlocked ids in the order they were first unlocked (the stored order).
    const std::vector<std::string>& unlockedItems() const { return _unlockedItems; }
    int UnlockedItemsAmount(EUnlockableType type) const;

private:
    void LoadAllItemsStatus();
    void SaveUnlockedItems() const;
    void SaveSelectedItem(const UnlockableConfig& item) const;
    bool IsUnlocked(const std::string& id) const;
    void AddUnlocked(const std::string& id);
    int CountUnlockedInOrder(EUnlockableType type) const;
    // The first item of the type's unlock order that is not unlocked yet, or null.
    UnlockableConfig* NextToUnlock(EUnlockableType type) const;

    Engine::Event<const UnlockableConfig&> _onItemUnlocked;
    Engine::Event<const UnlockableConfig&> _onItemSelected;
    UnlockablesConfig* _config = nullptr;
    Gold::IGoldService* _goldService = nullptr;
    // A set kept in insertion order: the stored value lists ids in the order they were unlocked.
    std::vector<std::string> _unlockedItems;
    std::map<EUnlockableType, const UnlockableConfig*> _selectedItems;
    std::map<EUnlockableType, int> _unlockedItemsAmount;
};

}  // namespace Scripts::Unlockables
