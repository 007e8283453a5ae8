/*
 * Keeps a fixed table built at compile time, pairing the name of a component type with the code
 * that creates it at run time, and hands it out as a read-only view.
 */
#include "frame/placement/UnplacedComponentTypes.h"

#include <array>

namespace Scripts::Placement {

namespace {
constexpr std::array kUnplaced = {
    UnplacedComponentType{"CollectingView", "created by the matching service when it starts"},
    UnplacedComponentType{"DevToolsLongPress", "added by the inspector opener to the object it watches"},
    UnplacedComponentType{"PlayerLoopController", "created by the player loop service"},
    UnplacedComponentType{"StageSpawner", "created by the stages service"},
};
}  // namespace

// The span points into static storage, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const UnplacedComponentType> UnplacedComponentTypes() {
    return kUnplaced;
}

}  // namespace Scripts::Placement
