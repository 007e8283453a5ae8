#include "feedback/audio/GameplaySfxService.h"

#include "ball_run/score/IScoreService.h"
#include "puzzle/checking/ICheckingService.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/matching/IMatchingService.h"
#include "shared/audio/ISfxService.h"

namespace Scripts::Audio {

void GameplaySfxService::Construct(ISfxService& sfxService, Collecting::ICollectingService& collectingService,
                                   Matching::IMatchingService& matchingService,
                                   Score::IScoreService& scoreService,
                                   Checking::ICheckingService& checkingService) {
    _sfxService = &sfxService;
    // Like the other services these subscriptions last the whole run.
    collectingService.OnCollected().Add([this](Tile::TileView&) { _sfxService->PlayTileCollected(); });
    matchingService.OnGroupCleared().Add(
        [this](const std::string&, const std::vector<int>&) { _sfxService->PlayGroupCleared(); });
    scoreService.OnPassedRing().Add([this]() { _sfxService->PlayRingPassed(); });
    checkingService.OnBallKilled().Add([this]() { _sfxService->PlayBallCrashed(); });
}

}  // namespace Scripts::Audio
