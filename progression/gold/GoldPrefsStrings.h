#pragma once

namespace Scripts::Gold {

struct GoldPrefsStrings {
    // Persistent int: the gold balance.
    static constexpr const char* GOLD_AMOUNT = "Gold_Amount";
};

}  // namespace Scripts::Gold
