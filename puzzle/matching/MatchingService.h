#pragma once

#include <string>
#include <vector>

#include "frame/gameloop/IPlayerLoop.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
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
    bool HasMatches() const override;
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
    // An effect shown, or to be shown again once its time is over.
    struct PooledEffect {
        Engine::Handle<MatchingEffectView> view;
        double freeAt = 0.0;  // game time
    };

    Engine::Routine ClearTile(Engine::Handle<Tile::TileView> tile, float x);
    // Finds the groups into _found (the first _foundCount entries).
    void FindMatches() const;
    // Shows the clearing burst on a tile: a pooled effect whose time is over, or a new one.
    MatchingEffectView* ShowEffect(Tile::TileView& tile);
    // Hides an effect and takes it off its tile; clears the handle.
    void PutAway(Engine::Handle<MatchingEffectView>& effect);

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
    Engine::Connections _connections;
    mutable std::vector<std::pair<float, Holder::TileHolder*>> _keyed;
    mutable std::vector<Holder::TileHolder*> _ordered;
    mutable MatchMap _found;
    mutable std::size_t _foundCount = 0;
    std::vector<int> _indices;
    std::vector<PooledEffect> _effects;
};

}  // namespace Scripts::Matching
