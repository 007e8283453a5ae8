#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/LayoutVersion.h"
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
// and skip it. The shape of the trees is covered by the world's hierarchy version, the values that
// scripts, tweens and groups set (transforms of laid-out objects, rectangles, canvas-group and
// layout-group settings) by the layout version their writers bump; the root canvases' few settings
// are compared as values.
struct LayoutRecord {
    const World* world = nullptr;
    std::uint64_t hierarchy = 0;
    std::uint64_t inputs = 0;  // LayoutVersion when the pass ended (its own group placements included)
    Vector2 screen;
    ScreenInsets insets;
    std::vector<Canvas*> roots;
    std::vector<float> rootValues;
};
LayoutRecord& Record() {
    static LayoutRecord record;
    return record;
}
// Takes the root canvases' settings in order: Append stores them, Compare checks them against what
// was stored and stops at the first difference.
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
bool CaptureRoots(const std::vector<Canvas*>& roots, Sink& sink) {
    for (const Canvas* canvas : roots)
        if (!(sink(canvas->referenceResolution.x) && sink(canvas->referenceResolution.y) &&
              sink(canvas->matchWidthOrHeight) && sink(canvas->expand ? 1.0f : 0.0f) &&
              sink(canvas->safeArea ? 1.0f : 0.0f) && sink(static_cast<float>(canvas->sortingOrder))))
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
        const Rect screen = canvas.ScreenRect();
        const float scale = canvas.ScaleFactorFor(screen.size());
        UiNode root;
        root.toScreen = UiAffine::Translation(screen.min()) * UiAffine::Scaling({scale, scale});
        root.localRect = {0.0f, 0.0f, screen.width / scale, screen.height / scale};
        root.canvas = &canvas;
        Finish(canvas.gameObject(), root, nullptr);
    }

    // Lays out one element and what is under it again, from its parent's node of the latest pass.
    void Revisit(GameObject& object, const UiNode& parent) { Visit(object, parent); }

private:
    void Visit(GameObject& object, const UiNode& parent) {
        auto* rt = static_cast<RectTransform*>(FirstOfKind(object, UiBehaviour::kRectTransform));
        const Vector2 anchorMin = rt ? rt->anchorMin.get() : kStretchMin;
        const Vector2 anchorMax = rt ? rt->anchorMax.get() : kStretchMax;
        const Vector2 pivot = rt ? rt->pivot.get() : kCentre;
        const Vector2 sizeDelta = rt ? rt->sizeDelta.get() : Vector2{};
        const Vector2 anchoredPosition = rt ? rt->anchoredPosition.get() : Vector2{};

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
        object.transform().MarkLaidOut(g_pass);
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
    LayoutVersion::ClearDirty();
    LayoutVersion::SetLatestPass(g_pass);
    Canvas::CollectRoots(world, Roots());
    LayoutRecord& record = Record();
    record.world = &world;
    record.hierarchy = world.hierarchyVersion();
    record.screen = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    record.insets = Screen::safeInsets();
    record.roots = Roots();
    record.rootValues.clear();
    Append append{&record.rootValues};
    CaptureRoots(record.roots, append);
    UiLayoutWalk walk;
    walk.list = list;
    for (Canvas* canvas : Roots())
        walk.VisitRoot(*canvas);
    // After the walk: the groups' placements of their children are part of this pass, not changes.
    record.inputs = LayoutVersion::Current();
}

namespace {
// The node the latest pass gave an object, kept by each of its UI components; null when it has
// none or was not laid out by that pass.
const UiNode* NodeOf(const GameObject& object) {
    for (const auto& c : object.components())
        if (const UiBehaviour* ui = c->AsUiBehaviour(); ui && ui->node().pass == g_pass)
            return &ui->node();
    return nullptr;
}

bool HasLayoutGroup(const GameObject& object) {
    const UiBehaviour* group = FirstOfKind(object, UiBehaviour::kLayoutGroup);
    return group && group->enabled();
}
}  // namespace

bool UiLayout::RelayoutDirty(World& world) {
    UiLayoutWalk walk;
    const auto& roots = Roots();
    for (std::size_t i = 0; i < LayoutVersion::DirtyCount(); ++i) {
        const LayoutVersion::DirtyElement& dirty = LayoutVersion::DirtyAt(i);
        GameObject* object = &dirty.transform->gameObject();
        if (&object->world() != &world)
            return false;
        Transform* parent = object->transform().parent();
        // A group places its children by their sizes: a resized child moves its siblings.
        if (dirty.resized && parent && HasLayoutGroup(parent->gameObject())) {
            object = &parent->gameObject();
            parent = parent->parent();
        }
        if (auto* canvas = object->GetComponent<Canvas>();
            canvas && std::find(roots.begin(), roots.end(), canvas) != roots.end()) {
            walk.VisitRoot(*canvas);
            continue;
        }
        const UiNode* parentNode = parent ? NodeOf(parent->gameObject()) : nullptr;
        if (!parentNode)
            return false;
        // A copy: the walk rewrites the nodes of what it visits, never the parent's.
        const UiNode from = *parentNode;
        walk.Revisit(*object, from);
    }
    return true;
}

bool UiLayout::IsCurrent(const World& world) {
    return LayoutVersion::DirtyCount() == 0 && IsCurrentButForDirty(world);
}

bool UiLayout::IsCurrentButForDirty(const World& world) {
    const LayoutRecord& record = Record();
    if (record.world != &world || record.hierarchy != world.hierarchyVersion() ||
        record.inputs != LayoutVersion::Current() || record.screen.x != static_cast<float>(Screen::width()) ||
        record.screen.y != static_cast<float>(Screen::height()) || !(record.insets == Screen::safeInsets()))
        return false;
    Canvas::CollectRoots(world, Roots());
    if (Roots() != record.roots)
        return false;
    Compare compare{record.rootValues.data(), record.rootValues.data() + record.rootValues.size()};
    return CaptureRoots(record.roots, compare) && compare.at == compare.end;
}

void UiLayout::Update(World& world) {
    if (IsCurrentButForDirty(world)) {
        if (LayoutVersion::DirtyCount() == 0)
            return;
        // Only some elements changed: those are laid out again (in the latest pass's number, so
        // what was not revisited stays laid out), unless one cannot be placed alone.
        if (RelayoutDirty(world)) {
            LayoutVersion::ClearDirty();
            // The groups' placements of their children are part of the pass, not changes.
            Record().inputs = LayoutVersion::Current();
            return;
        }
    }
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
