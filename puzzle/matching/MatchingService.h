/*
 * Declares the service that clears groups of matching tiles once a collected tile has landed. A
 * collection starts a wait, the frame handler watches it, and the clearing pass runs when it ends.
 * Readers poll GetMatches or subscribe through the event views, while the events themselves stay
 * private here.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/gameloop/IPlayerLoop.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "puzzle/collecting/CollectingView.h"
#include "puzzle/collecting/ICollectingService.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/matching/IMatchingService.h"
#include "puzzle/matching/MatchingConfig.h"
#include "puzzle/tile/ITileService.h"
#include "shared/audio/ISfxService.h"
#include "shared/hapticfeedback/IHapticFeedbackService.h"

namespace Scripts::Matching {

class MatchingService final : public IMatchingService {
public:
    MatchMap GetMatches() const override;
    Engine::EventView<> OnFinished() override { return _onFinished; }
    Engine::EventView<> OnCollected() override { return _onCollected; }
    Engine::EventView<const std::string&, const std::vector<int>&> OnGroupCleared() override {
        return _onGroupCleared;
    }

    // No field keeps collectingService or playerLoop, so whatever the service needs from them has
    // to be hooked up inside this call.
    void Construct(MatchingConfig& config, Collecting::ICollectingService& collectingService,
                   Holder::IHolderService& holderService, Tile::ITileService& tileService,
                   HapticFeedback::IHapticFeedbackService& hapticFeedbackService,
                   GameLoop::IPlayerLoop& playerLoop);

    // On every collection: (re)starts the wait for the tile's jump to end.
    void WaitToCollectHolders(Tile::TileView& tile);
    // Every frame: runs the clearing pass when the wait is over.
    void HandleTimer();
    // Clears the first group of every id found now.
    void CollectHolders();

    bool IsWaitingToCollect() const { return _isWaitingToCollect; }

private:
    // A routine can outlast the call that started it, so the tile comes as a weak handle: if a
    // stage spawn destroys the tile meanwhile, the handle reads as dead.
    Engine::Routine ClearTile(Engine::Handle<Tile::TileView> tile, float x);

    MatchingConfig* _config = nullptr;
    Holder::IHolderService* _holderService = nullptr;
    Tile::ITileService* _tileService = nullptr;
    HapticFeedback::IHapticFeedbackService* _hapticFeedbackService = nullptr;
    Collecting::CollectingView* _view = nullptr;
    float _collectingTimer = 0.0f;
    bool _isWaitingToCollect = false;
    bool _isCalled = false;
    Engine::Event<> _onFinished;
    Engine::Event<> _onCollected;
    Engine::Event<const std::string&, const std::vector<int>&> _onGroupCleared;
    // Holds the subscriptions, which end with this object at the latest.
    Engine::Connections _connections;
};

}  // namespace Scripts::Matching
