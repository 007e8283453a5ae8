#pragma once

#include "platform/core/Event.h"

namespace Scripts::Gold {

// The soft currency: the balance, its storage and the payout of finished stages.
class IGoldService {
public:
    virtual ~IGoldService() = default;

    // Raised with the new balance after every change, and once at construction.
    virtual Engine::EventView<int> OnGoldAmountChanged() = 0;
    // Raised with the gold earned on the current stage after its payout.
    virtual Engine::EventView<int> OnGoldEarned() = 0;
    // The current balance.
    virtual int GoldAmount() const = 0;
    // Gold earned since the current stage was spawned.
    virtual int GoldEarnedOnStage() const = 0;
    // Adds to the balance (saturating), stores it and raises OnGoldAmountChanged.
    virtual void AddGold(int amount) = 0;
    // Takes from the balance without any check (saturating), stores it and raises OnGoldAmountChanged.
    virtual void SpendGold(int amount) = 0;
    // True when the balance is at least amount.
    virtual bool HasGold(int amount) const = 0;
};

}  // namespace Scripts::Gold
