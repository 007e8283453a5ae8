#include "platform/ui/UiLayout.h"

#include <cstring>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace Engine {
namespace {
std::uint64_t g_pass = 0;

// Reused between passes, so a steady UI lays out without allocating.
std::vector<Canvas*>& Roots() {
    static std::vector<Canvas*> roots;
    return roots;
}

// Default placement of an object without a RectTransform: it fills its parent.
constexpr Vector2 kStretchMin{0.0f, 0.0f};
constexpr Vector2 kStretchMax{1.0f, 1.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

// What the latest pass read, so that a later request can tell whether a pass would come out the same
// and skip it. The shape of the trees is covered by the world's hierarchy version; the values that
// scripts set directly (transforms, rectangles, canvas-group and layout-group settings) are kept per
// object visited, in walk order.
struct LayoutRecord {
    const World* world = nullptr;
    std::uint64_t hierarchy = 0;
    Vector2 screen;
    std::vector<Canvas*> roots;
    std::vector<const GameObject*> objects;
    // Per object, in walk order, its UI components that carry layout inputs; inputEnds[i] ends
    // object i's run. The hierarchy version covers components added and removed, so a check
    // reads these instead of sorting through every component of every object again.
    std::vector<const UiBehaviour*> inputs;
    std::vector<std::uint32_t> inputEnds;
    std::vector<float> values;
};
LayoutRecord& Record() {
    static LayoutRecord record;
    return record;
}
// Takes the layout inputs in order: Append stores them, Compare checks them against what was stored
// and stops at the first difference.
struct Append {
    std::vector<float>* out;
    bool operator()(float v) const {
        out->push_back(v);
        return true;
    }
};
struct Compare {
    const float* at;
    const float* end;
    // Bitwise, so that a NaN equals itself and never forces a pass forever.
    bool operator()(float v) {
        if (at == end || std::memcmp(at, &v, sizeof v) != 0)
            return false;
        ++at;
        return true;
    }
};

template <class Sink>
bool Take(Sink& sink, Vector2 v) {
    return sink(v.x) && sink(v.y);
}

constexpr unsigned kInputKinds =
    UiBehaviour::kRectTransform | UiBehaviour::kCanvasGroup | UiBehaviour::kLayoutGroup;

template <class Sink>
bool CaptureTransform(const GameObject& object, Sink& sink) {
    const Transform& t = object.transform();
    const Vector3 p = t.localPosition();
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    return sink(p.x) && sink(p.y) && sink(p.z) && sink(q.x) && sink(q.y) && sink(q.z) && sink(q.w) &&
           sink(s.x) && sink(s.y) && sink(s.z);
}

// The settings of one UI component that the layout reads.
template <class Sink>
bool CaptureComponent(const UiBehaviour* ui, Sink& sink) {
    const unsigned kinds = ui->Kinds();
    if (kinds & UiBehaviour::kRectTransform) {
        const auto* rt = static_cast<const RectTransform*>(ui);
        if (!(Take(sink, rt->anchorMin) && Take(sink, rt->anchorMax) && Take(sink, rt->pivot) &&
              Take(sink, rt->sizeDelta) && Take(sink, rt->anchoredPosition)))
            return false;
    }
    if (kinds & UiBehaviour::kCanvasGroup) {
        const auto* cg = static_cast<const CanvasGroup*>(ui);
        if (!(sink(cg->alpha) && sink(cg->interactable ? 1.0f : 0.0f) &&
              sink(cg->blocksRaycasts ? 1.0f : 0.0f) && sink(cg->ignoreParentGroups ? 1.0f : 0.0f)))
            return false;
    }
    if (kinds & UiBehaviour::kLayoutGroup) {
        const auto* g = static_cast<const LayoutGroup*>(ui);
        if (!(sink(g->padding.left) && sink(g->padding.right) && sink(g->padding.top) &&
              sink(g->padding.bottom) && sink(static_cast<float>(g->childAlignment))))
            return false;
        if (const auto* line = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(g))
            if (!(sink(line->spacing) && sink(line->childControlWidth ? 1.0f : 0.0f) &&
                  sink(line->childControlHeight ? 1.0f : 0.0f)))
                return false;
        if (const auto* grid = dynamic_cast<const GridLayoutGroup*>(g))
            if (!(Take(sink, grid->cellSize) && Take(sink, grid->spacing) &&
                  sink(static_cast<float>(grid->constraint)) &&
                  sink(static_cast<float>(grid->constraintCount))))
                return false;
    }
    return true;
}

// The layout inputs of one object: its transform and the settings of its UI components, stored
// with the list of those components.
void RecordObject(const GameObject& object, LayoutRecord& record) {
    record.objects.push_back(&object);
    Append append{&record.values};
    CaptureTransform(object, append);
    for (const auto& c : object.components()) {
        const UiBehaviour* ui = c->AsUiBehaviour();
        if (!ui || !(ui->Kinds() & kInputKinds))
            continue;
        record.inputs.push_back(ui);
        CaptureComponent(ui, append);
    }
    record.inputEnds.push_back(static_cast<std::uint32_t>(record.inputs.size()));
}

template <class Sink>
bool CaptureRoots(const std::vector<Canvas*>& roots, Sink& sink) {
    for (const Canvas* canvas : roots)
        if (!(Take(sink, canvas->referenceResolution) && sink(canvas->matchWidthOrHeight) &&
              sink(static_cast<float>(canvas->sortingOrder))))
            return false;
    return true;
}

// The first element of object that has all the kind bits, or null.
UiBehaviour* FirstOfKind(const GameObject& object, unsigned kind) {
    for (const auto& c : object.components())
        if (UiBehaviour* ui = c->AsUiBehaviour(); ui && (ui->Kinds() & kind) == kind)
            return ui;
    return nullptr;
}

}  // namespace

class UiLayoutWalk {
public:
    UiDrawList* list = nullptr;

    void VisitRoot(Canvas& canvas) {
        const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        const float scale = canvas.ScaleFactorFor(screen);
        UiNode root;
        root.toScreen = UiAffine::Scaling({scale, scale});
        root.localRect = {0.0f, 0.0f, screen.x / scale, screen.y / scale};
        root.canvas = &canvas;
        Finish(canvas.gameObject(), root, nullptr);
    }

private:
    void Visit(GameObject& object, const UiNode& parent) {
        auto* rt = static_cast<RectTransform*>(FirstOfKind(object, UiBehaviour::kRectTransform));
        const Vector2 anchorMin = rt ? rt->anchorMin : kStretchMin;
        const Vector2 anchorMax = rt ? rt->anchorMax : kStretchMax;
        const Vector2 pivot = rt ? rt->pivot : kCentre;
        const Vector2 sizeDelta = rt ? rt->sizeDelta : Vector2{};
        const Vector2 anchoredPosition = rt ? rt->anchoredPosition : Vector2{};

        const Rect& pr = parent.localRect;
        const Vector2 lo = pr.min() + Vector2::Scale(anchorMin, pr.size());
        const Vector2 hi = pr.min() + Vector2::Scale(anchorMax, pr.size());
        const Vector2 size = (hi - lo) + sizeDelta;
        const Transform& t = object.transform();
        const Vector3 lp = t.localPosition();
        const Vector3 ls = t.localScale();
        const Vector2 at = lo + Vector2::Scale(hi - lo, pivot) + anchoredPosition + Vector2{lp.x, lp.y};

        UiNode node;
        // Most elements are not turned: skip the Euler angles (atan2) for them.
        const Quaternion q = t.localRotation();
        const bool turned = q.x != 0.0f || q.y != 0.0f || q.z != 0.0f;
        node.toScreen = parent.toScreen * UiAffine::Translation(at);
        if (turned)
            node.toScreen = node.toScreen * UiAffine::Rotation(t.localEulerAngles().z);
        node.toScreen = node.toScreen * UiAffine::Scaling({ls.x, ls.y});
        node.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        node.alpha = parent.alpha;
        node.interactable = parent.interactable;
        node.blocksRaycasts = parent.blocksRaycasts;
        node.canvas = parent.canvas;
        Finish(object, node, rt, pr.size());
    }

    void Finish(GameObject& object, UiNode& node, RectTransform* rt, Vector2 parentSize = {}) {
        RecordObject(object, Record());
        LayoutGroup* group = nullptr;
        for (const auto& c : object.components()) {
            UiBehaviour* ui = c->AsUiBehaviour();
            if (!ui || !(ui->Kinds() & UiBehaviour::kCanvasGroup))
                continue;
            auto* cg = static_cast<CanvasGroup*>(ui);
            if (cg->enabled()) {
                if (cg->ignoreParentGroups) {
                    node.alpha = cg->alpha;
                    node.interactable = cg->interactable;
                    node.blocksRaycasts = cg->blocksRaycasts;
                } else {
                    node.alpha *= cg->alpha;
                    node.interactable = node.interactable && cg->interactable;
                    node.blocksRaycasts = node.blocksRaycasts && cg->blocksRaycasts;
                }
            }
        }
        node.pass = g_pass;
        if (rt)
            rt->_parentSize = parentSize;
        for (const auto& c : object.components()) {
            UiBehaviour* ui = c->AsUiBehaviour();
            if (!ui)
                continue;
            UiLayout::Store(*ui, node);
            if (!ui->enabled())
                continue;
            const unsigned kinds = ui->Kinds();
            if (list && (kinds & UiBehaviour::kGraphic))
                static_cast<Graphic*>(ui)->AppendDrawItems(*list);
            if (!group && (kinds & UiBehaviour::kLayoutGroup))
                group = static_cast<LayoutGroup*>(ui);
        }
        if (group)
            group->ArrangeChildren(node.localRect);
        for (Transform* child : object.transform().children())
            if (child->gameObject().activeSelf())
                Visit(child->gameObject(), node);
    }
};

void UiLayout::Store(UiBehaviour& ui, const UiNode& node) {
    ui._node = node;
}

void UiLayout::Walk(World& world, UiDrawList* list) {
    ++g_pass;
    Canvas::CollectRoots(world, Roots());
    LayoutRecord& record = Record();
    record.world = &world;
    record.hierarchy = world.hierarchyVersion();
    record.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    record.roots = Roots();
    record.objects.clear();
    record.inputs.clear();
    record.inputEnds.clear();
    record.values.clear();
    Append append{&record.values};
    CaptureRoots(record.roots, append);
    UiLayoutWalk walk;
    walk.list = list;
    for (Canvas* canvas : Roots())
        walk.VisitRoot(*canvas);
}

bool UiLayout::IsCurrent(const World& world) {
    const LayoutRecord& record = Record();
    if (record.world != &world || record.hierarchy != world.hierarchyVersion() ||
        record.screen.x != static_cast<float>(Screen::width()) ||
        record.screen.y != static_cast<float>(Screen::height()))
        return false;
    Canvas::CollectRoots(world, Roots());
    if (Roots() != record.roots)
        return false;
    // The hierarchy is unchanged, so every object of the record is still alive and in its place.
    Compare compare{record.values.data(), record.values.data() + record.values.size()};
    if (!CaptureRoots(record.roots, compare))
        return false;
    std::size_t input = 0;
    for (std::size_t i = 0; i < record.objects.size(); ++i) {
        if (!CaptureTransform(*record.objects[i], compare))
            return false;
        for (; input < record.inputEnds[i]; ++input)
            if (!CaptureComponent(record.inputs[input], compare))
                return false;
    }
    return compare.at == compare.end;
}

void UiLayout::Update(World& world) {
    if (!IsCurrent(world))
        Walk(world, nullptr);
}

void UiLayout::Build(World& world, UiDrawList& list) {
    list.Clear();
    Walk(world, &list);
}

namespace {
GameObject* HitTest(GameObject& object, Vector2 p) {
    const auto& children = object.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->gameObject().activeSelf())
            if (GameObject* hit = HitTest((*it)->gameObject(), p))
                return hit;
    for (const auto& c : object.components()) {
        UiBehaviour* ui = c->AsUiBehaviour();
        if (!ui || !(ui->Kinds() & UiBehaviour::kGraphic))
            continue;
        const auto* g = static_cast<const Graphic*>(ui);
        if (g->enabled() && g->raycastTarget && g->node().blocksRaycasts && g->IsLaidOut() && g->Contains(p))
            return &object;
    }
    return nullptr;
}
}  // namespace

GameObject* UiLayout::Raycast(const World& world, Vector2 screenPoint) {
    Canvas::CollectRoots(world, Roots());
    const auto& roots = Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (GameObject* hit = HitTest((*it)->gameObject(), screenPoint))
            return hit;
    return nullptr;
}

std::uint64_t UiLayout::CurrentPass() {
    return g_pass;
}

void UpdateUiLayout(World& world) {
    UiLayout::Update(world);
}

void BuildUiDrawList(World& world, UiDrawList& list) {
    UiLayout::Build(world, list);
}

}  // namespace Engine
