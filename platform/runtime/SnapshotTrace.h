#pragma once

#include <string>

namespace Engine {

class World;

// Writes a `snapshot` trace line: every text label and every drawing object a player can see on
// this frame, with its screen rectangle ([x, y, w, h] in pixels, origin bottom-left). Something
// counts as seen when it is active, its alpha down the tree is above 0 and its rectangle overlaps
// the screen; world objects are projected through the current camera.
void WriteSnapshot(World& world, const std::string& name);

}  // namespace Engine
