#pragma once

#include <cstdint>

#include "platform/ui/Rect.h"
#include "platform/ui/UiAffine.h"

namespace Engine {

class Canvas;

// What the layout pass computed for one UI object: its rectangle in its own space (origin at its
// pivot, reference pixels), the map from that space to the screen, and the canvas-group state
// inherited down the tree.
struct UiNode {
    UiAffine toScreen;
    Rect localRect;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    const Canvas* canvas = nullptr;
    std::uint64_t pass = 0;  // number of the layout pass that wrote it; 0: never laid out
};

}  // namespace Engine
