#include "progression/gold/GoldService.h"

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
    // Nothing is written here: the balance is stored on its first change.
    _goldAmount = PlayerPrefs::HasKey(GoldPrefsStrings::GOLD_AMOUNT)
                      ? PlayerPrefs::GetInt(GoldPrefsStrings::GOLD_AMOUNT, config.startingGold)
                      : config.startingGold;
    _stagesService->OnStageFinished().Add(
        [this](int stageId, bool success) { CalculateGoldForStageFinished(stageId, success); });
    _stagesService->OnStageSpawned().Add(
        [this](int stageId, const Stages::StageConfig& stage) { ResetEarnedGold(stageId, stage); });
    collectingService.OnCollected().Add([this](Tile::TileView&) { EarnInPlay(_config->tileCollectedGold); });
    matchingService.OnGroupCleared().Add(
        [this](const std::string&, const std::vector<int>&) { EarnInPlay(_config->groupClearedGold); });
    _onGoldAmountChanged.Raise(_goldAmount);
}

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
    _goldEarnedOnStage =
        SaturatingAdd(_goldEarnedOnStage, success ? _config->stageSuccessGold : _config->stageFailureGold);
    AddGold(_goldEarnedOnStage);
    _onGoldEarned.Raise(_goldEarnedOnStage);
}

void GoldService::ResetEarnedGold(int, const Stages::StageConfig&) {
    _goldEarnedOnStage = 0;
}

void GoldService::EarnInPlay(int amount) {
    if (_stagesService->IsPlaying())
        _goldEarnedOnStage = SaturatingAdd(_goldEarnedOnStage, amount);
}

void GoldService::SaveGoldAmount() {
    PlayerPrefs::SetInt(GoldPrefsStrings::GOLD_AMOUNT, _goldAmount);
}

}  // namespace Scripts::Gold
