#pragma once

#include <memory>
#include <vector>

#include "puzzle/holder/HolderParentView.h"
#include "puzzle/holder/TileHolder.h"

namespace Scripts::Holder {

// The slots collected tiles jump into, carried with the ball.
class IHolderService {
public:
    virtual ~IHolderService() = default;
    // The pool, created once.
    virtual const std::vector<std::unique_ptr<TileHolder>>& AllHolders() const = 0;
    // The holders of the current stage, in index order; empty before the first spawn.
    virtual const std::vector<TileHolder*>& Holders() const = 0;
    // The backdrop.
    virtual HolderParentView* Parent() const = 0;
    // True in snake mode.
    virtual bool IsSnake() const = 0;
    // True when the stage has holders and at least one of them is empty.
    virtual bool IsHolderAvailable() const = 0;
    // Puts a collected tile into the lowest-index empty holder and makes it jump there.
    virtual void FillEmptyHolder(Tile::TileView& tile) = 0;
    // The empty holders of the stage, in index order.
    virtual std::vector<TileHolder*> GetEmptyHolders() const = 0;
    // World position of holder index in the row.
    virtual Engine::Vector3 GetPosition(int index) const = 0;
    // Switches the holder's frame pieces for its place in the row.
    virtual void SetupHolderVisuals(int index, TileHolder& holder) = 0;
};

}  // namespace Scripts::Holder
