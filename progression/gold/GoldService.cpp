/*
 * Keeps the gold balance and the gold earned on the current stage. Tiles and groups add to the
 * stage's earnings during play; finishing the stage adds its payout and moves the total into the
 * balance; the next spawn resets the earnings. Each change of balance is stored first and then
 * announced.
 */
#include "progression/gold/GoldService.h"

#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/gold/GoldPrefsStrings.h"
#include "progression/gold/SaturatingInt.h"

namespace Scripts::Gold {

using Engine::PlayerPrefs;

void GoldService::Construct(GoldConfig& config, Stages::IStagesService& stagesService,
                            Collecting::ICollectingService& collectingService,
                            Matching::IMatchingService& matchingService) {
    _config = &config;
    _stagesService = &stagesService;
    // Nothing is written here: the balance is stored on its first change. A stored value that is not
    // a balance is not shown; the store keeps the unreadable one aside when it is replaced.
    _goldAmount = config.startingGold;
    if (PlayerPrefs::HasKey(GoldPrefsStrings::GOLD_AMOUNT)) {
        // No balance is negative, so the lowest int can stand for a value that could not be read.
        // HasKey is asked first, so a new player gets the starting gold without a warning.
        constexpr int kUnread = std::numeric_limits<int>::min();
        const int stored = PlayerPrefs::GetInt(GoldPrefsStrings::GOLD_AMOUNT, kUnread);
        if (stored == kUnread || stored < 0) {
            Engine::Log::Warning(std::string("Gold: the stored ") + GoldPrefsStrings::GOLD_AMOUNT +
                                 " is not a balance; starting from " + std::to_string(config.startingGold));
            if (stored < 0)
                PlayerPrefs::KeepAside(GoldPrefsStrings::GOLD_AMOUNT, "a negative balance");
        } else {
            _goldAmount = stored;
        }
    }
    _connections.Add(_stagesService->OnStageFinished(),
                     [this](int stageId, bool success) { CalculateGoldForStageFinished(stageId, success); });
    _connections.Add(_stagesService->OnStageSpawned(), [this](int stageId, const Stages::StageConfig& stage) {
        ResetEarnedGold(stageId, stage);
    });
    // The collecting and matching services are needed only for these subscriptions and are not
    // kept as members.
    _connections.Add(collectingService.OnCollected(),
                     [this](Tile::TileView&) { EarnInPlay(_config->tileCollectedGold); });
    _connections.Add(matchingService.OnGroupCleared(), [this](const std::string&, const std::vector<int>&) {
        EarnInPlay(_config->groupClearedGold);
    });
    _onGoldAmountChanged.Raise(_goldAmount);
}

// SaturatingAdd is used because plain int overflow is undefined in C++.
void GoldService::AddGold(int amount) {
    _goldAmount = SaturatingAdd(_goldAmount, amount);
    SaveGoldAmount();
    _onGoldAmountChanged.Raise(_goldAmount);
}

void GoldService::SpendGold(int amount) {
    _goldAmount = SaturatingSub(_goldAmount, amount);
    SaveGoldAmount();
    _onGoldAmountChanged.Raise(_goldAmount);
}

void GoldService::CalculateGoldForStageFinished(int, bool success) {
    // The payout joins what was earned in play: 15 from tiles plus 100 for a win gives 115, and a
    // balance of 50 becomes 165.
    _goldEarnedOnStage =
        SaturatingAdd(_goldEarnedOnStage, success ? _config->stageSuccessGold : _config->stageFailureGold);
    AddGold(_goldEarnedOnStage);
    // Raised after AddGold, so listeners find the new balance already in place.
    _onGoldEarned.Raise(_goldEarnedOnStage);
}

void GoldService::ResetEarnedGold(int, const Stages::StageConfig&) {
    // Cleared on spawn rather than after the payout, so the finished stage's total can still be
    // read until then.
    _goldEarnedOnStage = 0;
}

void GoldService::EarnInPlay(int amount) {
    // Tiles and groups outside play earn nothing, and what is earned here reaches the balance only
    // when the stage finishes.
    if (_stagesService->IsPlaying())
        _goldEarnedOnStage = SaturatingAdd(_goldEarnedOnStage, amount);
}

void GoldService::SaveGoldAmount() {
    PlayerPrefs::SetInt(GoldPrefsStrings::GOLD_AMOUNT, _goldAmount);
}

}  // namespace Scripts::Gold
