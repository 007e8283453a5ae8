/*
 * Turns gameplay events into calls on the effects service. Construct takes the services and
 * subscribes once to each event; after that the handlers run whenever an event is raised. No state
 * is kept besides the service pointer and the subscriptions.
 */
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
    // Set before subscribing, because each handler reads this pointer when its event arrives.
    _sfxService = &sfxService;
    // Like the other services these subscriptions last the whole run.
    _connections.Add(collectingService.OnCollected(),
                     [this](Tile::TileView&) { _sfxService->PlayTileCollected(); });
    // The event's arguments are ignored, so a group makes the same single sound whatever it
    // contains.
    _connections.Add(matchingService.OnGroupCleared(), [this](const std::string&, const std::vector<int>&) {
        _sfxService->PlayGroupCleared();
    });
    _connections.Add(scoreService.OnPassedRing(), [this]() { _sfxService->PlayRingPassed(); });
    _connections.Add(checkingService.OnBallKilled(), [this]() { _sfxService->PlayBallCrashed(); });
}

}  // namespace Scripts::Audio
