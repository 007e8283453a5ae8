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
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log(screen.x / referenceResolution.x);
    const float logH = std::log(screen.y / referenceResolution.y);
    return std::exp(logW + (logH - logW) * match);
}

float Canvas::scaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

bool Canvas::IsRoot() const {
    const Transform* parent = transform().parent();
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
    // Registry order is enable order, so a stable sort keeps it among equal sorting orders.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

Canvas::~Canvas() {
    Unregister(this);
}

void Canvas::OnEnable() {
    Unregister(this);
    _enableSequence = g_nextSequence++;
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    Unregister(this);
}

}  // namespace Engine
