/*
 * Holds the gold balance and a separate count of gold earned on the stage, and serves both to the
 * rest of the game through IGoldService. Reads return the stored numbers directly. Construct
 * supplies the config and stage service, whose pointers are null until it has run.
 */
#pragma once

#include "frame/stages/IStagesService.h"
#include "progression/gold/GoldConfig.h"
#include "progression/gold/IGoldService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"

namespace Scripts::Gold {

class GoldService final : public IGoldService {
public:
    Engine::EventView<int> OnGoldAmountChanged() override { return _onGoldAmountChanged; }
    Engine::EventView<int> OnGoldEarned() override { return _onGoldEarned; }
    int GoldAmount() const override { return _goldAmount; }
    int GoldEarnedOnStage() const override { return _goldEarnedOnStage; }

    void Construct(GoldConfig& config, Stages::IStagesService& stagesService,
                   Collecting::ICollectingService& collectingService,
                   Matching::IMatchingService& matchingService);
    void AddGold(int amount) override;
    void SpendGold(int amount) override;
    // The limit is inclusive: with a balance of 50, an amount of 50 passes and 51 does not.
    bool HasGold(int amount) const override { return _goldAmount >= amount; }

private:
    void CalculateGoldForStageFinished(int stageId, bool success);
    void ResetEarnedGold(int stageId, const Stages::StageConfig& stageConfig);
    // Adds gold earned in play to the stage's earnings; nothing once the stage has ended.
    void EarnInPlay(int amount);
    void SaveGoldAmount();

    Engine::Event<int> _onGoldAmountChanged;
    Engine::Event<int> _onGoldEarned;
    GoldConfig* _config = nullptr;
    Stages::IStagesService* _stagesService = nullptr;
    int _goldAmount = 0;
    int _goldEarnedOnStage = 0;
    // Declared last, so it is destroyed first and the subscriptions end while the other members
    // still exist.
    Engine::Connections _connections;
};

}  // namespace Scripts::Gold
