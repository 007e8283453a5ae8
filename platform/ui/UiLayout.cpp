#include "platform/ui/UiLayout.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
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
        node.toScreen = parent.toScreen * UiAffine::Translation(at) *
                        UiAffine::Rotation(t.localEulerAngles().z) * UiAffine::Scaling({ls.x, ls.y});
        node.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        node.alpha = parent.alpha;
        node.interactable = parent.interactable;
        node.blocksRaycasts = parent.blocksRaycasts;
        node.canvas = parent.canvas;
        Finish(object, node, rt, pr.size());
    }

    void Finish(GameObject& object, UiNode& node, RectTransform* rt, Vector2 parentSize = {}) {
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
    UiLayoutWalk walk;
    walk.list = list;
    for (Canvas* canvas : Roots())
        walk.VisitRoot(*canvas);
}

void UiLayout::Update(World& world) {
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
