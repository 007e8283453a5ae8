#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace Engine {

class GameObject;
class UiDrawList;
class UiBehaviour;
struct UiNode;
class World;

// The pass over every UI tree of a world: places each element (layout groups first, then
// anchors, then the Transform on top), carries canvas-group state down, and optionally collects
// the draw list on the way. It also answers which element a screen point hits.
class UiLayout final {
public:
    // Lays out every active canvas of world, unless nothing it reads has changed since the latest
    // pass over the same world. Then that pass stands, and this costs a comparison of the world's
    // hierarchy version, the layout version (LayoutVersion, bumped by the writers of the values a
    // pass reads), the screen size and the root canvases' settings. When only some elements'
    // poses or rectangles changed (LayoutVersion::MarkDirty), only those are laid out again.
    static void Update(World& world);
    // True when a pass now would give what the latest one gave.
    static bool IsCurrent(const World& world);
    // Lays out every active canvas and fills list with what to draw, in draw order: canvases by
    // ascending sortingOrder, each tree parent first, then children in sibling order; on one object,
    // components in their order. Items with a final alpha of 0 are left out.
    static void Build(World& world, UiDrawList& list);
    // The topmost tap target under a screen point as of the latest pass: a raycast-target image or
    // text of an active element whose canvas groups block raycasts. Later canvases, later siblings
    // and children are on top. Null when nothing is hit.
    static GameObject* Raycast(const World& world, Vector2 screenPoint);
    // Number of the latest pass (counts up from 1).
    static std::uint64_t CurrentPass();

private:
    friend class UiLayoutWalk;
    static void Walk(World& world, UiDrawList* list);
    // Whether a pass would give what the latest one gave but for the elements marked dirty.
    static bool IsCurrentButForDirty(const World& world);
    // Lays out the dirty elements again; false (part done) when one of them cannot be placed alone.
    static bool RelayoutDirty(World& world);
    static void Store(UiBehaviour& ui, const UiNode& node);
};

// Lays out world's UI (UiLayout::Update).
void UpdateUiLayout(World& world);
// Lays out world's UI and collects the frame's draw list (UiLayout::Build).
void BuildUiDrawList(World& world, UiDrawList& list);

}  // namespace Engine
