#pragma once

namespace Scripts::Unlockables {

struct UnlockablesPrefs {
    // Persistent string: every unlocked id, each followed by ";".
    static constexpr const char* UnlockedItems = "UnlockedItems";
    // Key suffix after a type's name: persistent string with the id of the type's selected item.
    static constexpr const char* SelectedItemSuffix = "_Selected";
};

}  // namespace Scripts::Unlockables
