#pragma once

#include "feedback/audio/IGameplaySfxService.h"
#include "platform/core/Event.h"

namespace Scripts::Checking {
class ICheckingService;
}
namespace Scripts::Collecting {
class ICollectingService;
}
namespace Scripts::Matching {
class IMatchingService;
}
namespace Scripts::Score {
class IScoreService;
}

namespace Scripts::Audio {

class ISfxService;

// Connects the puzzle's events to the effects service: a tile entering a holder, each cleared group,
// each passed ring and the ball's crash play their sound on the effects source, so the effects
// switch silences them like every other effect.
class GameplaySfxService final : public IGameplaySfxService {
public:
    void Construct(ISfxService& sfxService, Collecting::ICollectingService& collectingService,
                   Matching::IMatchingService& matchingService, Score::IScoreService& scoreService,
                   Checking::ICheckingService& checkingService);

private:
    ISfxService* _sfxService = nullptr;
    Engine::Connections _connections;
};

}  // namespace Scripts::Audio
