/*
 * Connects the UI toolkit to the font, the renderer and the runner. InstallUiBridge gives layout
 * its text measurer and registers AddUi as a renderer overlay, which translates the UI draw list
 * into items of the render frame. UiBridgeHooks separately returns the callables for finding taps,
 * collecting labels and writing snapshots.
 */
#include "platform/runtime/UiBridge.h"

#include "platform/graphics/SceneRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"
#include "platform/runtime/SnapshotTrace.h"
#include "platform/scene/World.h"
#include "platform/ui/ITextMeasurer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiEnvironment.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiQueries.h"

namespace Engine {
namespace {

// Layout measures text with the font the renderer draws it with, headless or not.
class FontTextMeasurer final : public ITextMeasurer {
public:
    Vector2 Measure(std::string_view utf8, float fontSize, float wrapWidth) const override {
        return Font::Default().Measure(utf8, fontSize, wrapWidth);
    }
};

TextAlignH AlignH(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAlignH::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlignH::Right;
        // Anchors in the centre column end here: UpperCenter gives Center, and Top in AlignV.
        default:
            return TextAlignH::Center;
    }
}

TextAlignV AlignV(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return TextAlignV::Top;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return TextAlignV::Bottom;
        default:
            return TextAlignV::Middle;
    }
}

void AddUi(World& world, RenderFrame& frame) {
    // One list is kept between calls instead of being made anew each frame, so AddUi must not run
    // on two threads at once.
    static UiDrawList list;
    BuildUiDrawList(world, list);
    for (const UiDrawItem& d : list.items()) {
        const ScreenRect rect{d.rect.x, d.rect.y, d.rect.width, d.rect.height};
        // Each branch below sets this, so the shared settings after them can use it without a null
        // test.
        UiItem* item = nullptr;
        if (d.kind == UiDrawKind::Text) {
            item =
                &frame.AddText(rect, d.text, d.fontSize, d.color, AlignH(d.alignment), AlignV(d.alignment));
            item->wrap = d.wrap;
        } else if (!d.border.IsZero()) {
            item = &frame.AddNineSlice(rect, d.color, d.sprite, d.border.left, d.border.bottom,
                                       d.border.right, d.border.top);
            // Drawn pixels per unit of sprite border, taken from the left edge, or from the bottom
            // when left is 0: a border of 12 drawn 24 wide gives 2.
            item->borderScale = d.border.left > 0.0f     ? d.borderPixels.left / d.border.left
                                : d.border.bottom > 0.0f ? d.borderPixels.bottom / d.border.bottom
                                                         : 1.0f;
        } else {
            item = &frame.AddImage(rect, d.color, d.sprite);
        }
        item->uvMin = {d.uv.x, d.uv.y};
        item->uvMax = {d.uv.x + d.uv.width, d.uv.y + d.uv.height};
        item->rotation = d.rotation;
        // Turns the pivot from a position into a fraction of the rectangle: x = 150 in a rectangle
        // starting at 100 and 200 wide gives 0.25. An empty rectangle skips this, which avoids
        // dividing by zero.
        if (d.rect.width > 0.0f && d.rect.height > 0.0f)
            item->pivot = {(d.pivot.x - d.rect.x) / d.rect.width, (d.pivot.y - d.rect.y) / d.rect.height};
    }
}

// Unlike the snapshot, this does not test alpha, blank text or screen position.
void CollectLabels(World& world, LabelList& labels) {
    world.ForEachComponent<Text>([&](Text& t) { labels.emplace_back(t.gameObject().Path(), t.text); });
    world.ForEachComponent<TextMesh>(
        [&](TextMesh& t) { labels.emplace_back(t.gameObject().Path(), t.text); });
}

}  // namespace

void InstallUiBridge() {
    static bool installed = false;
    // Running the rest twice would register the overlay a second time.
    if (installed)
        return;
    installed = true;
    // Static because the environment receives its address, which must stay valid after this
    // function returns.
    static FontTextMeasurer measurer;
    UiEnvironment::SetTextMeasurer(&measurer);
    SceneRenderer::AddOverlay(AddUi);
}

UiHooks UiBridgeHooks() {
    UiHooks hooks;
    hooks.resolveTap = [](const std::string& name) -> std::optional<Vector2> {
        // The world is looked up at each tap, so the hooks may be made before a world exists. No
        // world or no matching object gives nullopt.
        World* world = World::Current();
        GameObject* object = world ? UiQueries::FindUiObject(*world, name) : nullptr;
        return object ? UiQueries::GetScreenCenter(*object) : std::nullopt;
    };
    hooks.collectLabels = CollectLabels;
    hooks.writeSnapshot = WriteSnapshot;
    return hooks;
}

}  // namespace Engine
