#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "puzzle/collecting/ICollectingService.h"

namespace PuzzleTest {

// Collecting that the test drives: it picks nothing up itself, and announces the tiles the test
// has put into holders, as the real service does after filling a holder.
class AnnouncedCollectingService final : public Scripts::Collecting::ICollectingService {
public:
    const std::vector<Scripts::Tile::TileView*>& CollectedTiles() const override { return _collected; }
    Engine::EventView<Scripts::Tile::TileView&> OnCollected() override { return _onCollected; }

    void Announce(Scripts::Tile::TileView& tile) {
        _collected.push_back(&tile);
        _onCollected.Raise(tile);
    }

private:
    std::vector<Scripts::Tile::TileView*> _collected;
    Engine::Event<Scripts::Tile::TileView&> _onCollected;
};

}  // namespace PuzzleTest
