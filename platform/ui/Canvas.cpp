/*
 * Keeps a registry of enabled canvases across worlds and works out how each one maps to the
 * screen. OnEnable and OnDisable maintain the registry, and CollectRoots filters and sorts it for
 * one world. Scale is computed from ScreenRect on each call, so a changed screen size or inset
 * needs no notification.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t g_nextSequence = 1;
void Unregister(Canvas* canvas) {
    std::erase(Registry(), canvas);
}
}  // namespace

float Canvas::ScaleFactorFor(Vector2 screen) const {
    // Also keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    if (expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080x1920 reference, a 1080x2400 screen and match 0.5, logW is 0 and logH is ln 1.25,
    // giving a scale of about 1.118.
    const float logW = std::log(screen.x / referenceResolution.x);
    const float logH = std::log(screen.y / referenceResolution.y);
    return std::exp(logW + (logH - logW) * match);
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor(ScreenRect().size());
}

Rect Canvas::ScreenRect() const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    if (!safeArea)
        return {0.0f, 0.0f, width, height};
    const ScreenInsets insets = Screen::safeInsets();
    // Insets wider than the screen still leave one pixel, so the size stays positive for
    // ScaleFactorFor.
    return {insets.left, insets.bottom, std::max(1.0f, width - insets.left - insets.right),
            std::max(1.0f, height - insets.bottom - insets.top)};
}

bool Canvas::IsRoot() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent so this canvas cannot count as its own ancestor.
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

void Canvas::CollectRoots(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry())
        if (&c->gameObject().world() == &world && c->isActiveAndEnabled() && c->IsRoot())
            out.push_back(c);
    // Registry order is enable order; an insertion sort keeps it among equal sorting orders and,
    // unlike a stable sort, needs no scratch memory (this runs every frame for a handful of canvases).
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
            std::swap(out[j - 1], out[j]);
}

Canvas::~Canvas() {
    // Erasing an absent pointer does nothing, so this is harmless after OnDisable and otherwise
    // prevents a dangling entry.
    Unregister(this);
}

void Canvas::OnEnable() {
    // Removing first keeps one entry per canvas and moves a re-enabled one to the end.
    Unregister(this);
    _enableSequence = g_nextSequence++;
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    Unregister(this);
}

}  // namespace Engine
