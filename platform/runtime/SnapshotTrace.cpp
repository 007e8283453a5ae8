/*
 * Turns the current state of a world into two JSON arrays, one of text labels and one of drawn
 * objects, and hands both to the trace recorder. WriteSnapshot brings the UI layout up to date,
 * then collects world renderers and after them UI graphics into one SnapshotBuilder. Each
 * candidate is reduced to a Bounds in screen pixels and dropped when it is invisible or that
 * rectangle misses the screen. World shapes get their Bounds by projecting points through the main
 * camera, while UI graphics bring a laid-out rectangle.
 */
#include "platform/runtime/SnapshotTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshLibrary.h"
#include "platform/runtime/EngineTraceRecorder.h"
#include "platform/scene/World.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace Engine {
namespace {

// A screen rectangle grown point by point; empty until the first point.
struct Bounds {
    // The inverted start values let the first Add set all four edges and keep empty() true until
    // then. A single point gives xMin == xMax, which is not empty.
    float xMin = std::numeric_limits<float>::max();
    float yMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
    float yMax = std::numeric_limits<float>::lowest();
    bool empty() const { return xMin > xMax; }
    void Add(float x, float y) {
        xMin = std::min(xMin, x);
        yMin = std::min(yMin, y);
        xMax = std::max(xMax, x);
        yMax = std::max(yMax, y);
    }
    bool OverlapsScreen() const {
        // The comparisons are strict, so a rectangle that only touches an edge is outside: on a
        // screen 800 wide, xMin = 800 does not overlap.
        return !empty() && xMax > 0.0f && yMax > 0.0f && xMin < static_cast<float>(Screen::width()) &&
               yMin < static_cast<float>(Screen::height());
    }
};

// Adds a world point seen through the camera; false for a point behind it (left out).
bool AddWorldPoint(const Camera& camera, const Vector3& p, Bounds& b) {
    const Vector3 s = camera.WorldToScreenPoint(p);
    // Depth up to the near plane is refused too, not just points behind the camera. An infinite
    // coordinate would stretch the rectangle without limit.
    if (s.z <= camera.nearClipPlane || !std::isfinite(s.x) || !std::isfinite(s.y))
        return false;
    b.Add(s.x, s.y);
    return true;
}

// A box reaching from behind the camera to in front of it surrounds the view: it covers the screen.
void CoverScreen(Bounds& b) {
    b.Add(0.0f, 0.0f);
    b.Add(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void AppendNumber(std::string& out, float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    out += buffer;
}

// Turns the two corners into origin and size: (10,20) and (110,50) are written as
// [10.0,20.0,100.0,30.0].
void AppendRect(std::string& out, const Bounds& b) {
    out += "[";
    AppendNumber(out, b.xMin);
    out += ",";
    AppendNumber(out, b.yMin);
    out += ",";
    AppendNumber(out, b.xMax - b.xMin);
    out += ",";
    AppendNumber(out, b.yMax - b.yMin);
    out += "]";
}

// Builds both arrays as text from the opening bracket on. A length above 1 means an entry is
// already there, so a comma is due; WriteSnapshot adds the closing brackets.
class SnapshotBuilder {
public:
    std::string labels = "[";
    std::string objects = "[";

    // size: the drawn font size in screen pixels and whether the text fits its rectangle, for UI
    // labels (size 0: not told).
    void Label(const GameObject& object, const std::string& text, const Bounds& b, float size = 0.0f,
               bool fits = true) {
        if (labels.size() > 1)
            labels += ",";
        labels += "{\"path\":";
        Trace::AppendJsonString(labels, object.Path());
        labels += ",\"text\":";
        Trace::AppendJsonString(labels, text);
        labels += ",\"rect\":";
        AppendRect(labels, b);
        if (size > 0.0f) {
            labels += ",\"size\":";
            AppendNumber(labels, size);
            labels += fits ? ",\"fits\":true" : ",\"fits\":false";
        }
        labels += "}";
    }
    void Object(const GameObject& object, const Bounds& b, float alpha) {
        if (objects.size() > 1)
            objects += ",";
        objects += "{\"path\":";
        Trace::AppendJsonString(objects, object.Path());
        objects += ",\"rect\":";
        AppendRect(objects, b);
        objects += ",\"alpha\":";
        char buffer[32];
        // Three significant digits rather than one decimal, so a faint alpha such as 0.004 is not
        // written as 0.0.
        std::snprintf(buffer, sizeof buffer, "%.3g", static_cast<double>(alpha));
        objects += buffer;
        objects += "}";
    }
};

// The local bounding box of a mesh, kept per mesh (the built-in meshes never change shape).
void MeshBox(const Mesh& mesh, Vector3& lo, Vector3& hi) {
    const auto& positions = mesh.Data().positions;
    // Starting at the first vertex keeps the box tight; a mesh without vertices collapses to a
    // single point.
    lo = hi = positions.empty() ? Vector3{} : positions.front();
    for (const Vector3& p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
}

void AddUiSeen(World& world, SnapshotBuilder& out) {
    world.ForEachComponent<Graphic>([&](Graphic& g) {
        // A graphic that the current layout pass did not reach may hold a rectangle from an
        // earlier pass, so it is left out.
        if (!g.IsLaidOut() || g.node().pass != UiLayout::CurrentPass())
            return;
        const float alpha = g.FinalColor().a;
        if (alpha <= 0.0f)
            return;
        const Rect r = g.GetWorldRect();
        if (r.width <= 0.0f || r.height <= 0.0f)
            return;
        Bounds b;
        b.Add(r.x, r.y);
        b.Add(r.x + r.width, r.y + r.height);
        if (!b.OverlapsScreen())
            return;
        const auto* text = dynamic_cast<const Text*>(&g);
        // Empty text and text of only spaces, tabs and newlines shows nothing, so it is listed
        // neither as an object nor as a label.
        if (text && text->text.find_first_not_of(" \t\n") == std::string::npos)
            return;
        out.Object(g.gameObject(), b, alpha);
        // The font size is converted to screen pixels by the vertical scale: 20 at a scale of 1.5
        // is reported as 30.0.
        if (text)
            out.Label(g.gameObject(), text->text, b,
                      text->ResolvedFontSize() * text->node().toScreen.AxisScale().y, text->FitsItsRect());
    });
}

void AddWorld(World& world, SnapshotBuilder& out) {
    const Camera* camera = Camera::main();
    // Nothing can be projected without a main camera, so no world object is listed; AddUiSeen
    // still runs.
    if (!camera)
        return;
    MeshLibrary& meshes = MeshLibrary::Shared();
    world.ForEachComponent<MeshRenderer>([&](MeshRenderer& r) {
        if (!r.visible || !r.material || r.material->color.a <= 0.0f)
            return;
        const Mesh* mesh = meshes.Find(r.mesh);
        if (!mesh)
            return;
        Vector3 lo, hi;
        MeshBox(*mesh, lo, hi);
        const Transform& t = r.transform();
        Bounds b;
        int behind = 0;
        for (int i = 0; i < 8; ++i) {
            // The low three bits of i choose hi or lo for x, y and z, so 0 to 7 visit every
            // corner: 5 (binary 101) takes hi.x, lo.y, hi.z. All eight are needed because the
            // object may be rotated.
            const Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
            if (!AddWorldPoint(*camera, t.TransformPoint(corner), b))
                ++behind;
        }
        // With all eight corners refused the bounds stay empty and the object is dropped. With
        // only some refused, the others alone would understate the area.
        if (behind > 0 && behind < 8)
            CoverScreen(b);
        if (b.OverlapsScreen())
            out.Object(r.gameObject(), b, r.material->color.a);
    });
    world.ForEachComponent<TrailRenderer>([&](TrailRenderer& trail) {
        if (!trail.visible || trail.points().size() < 2)
            return;
        Bounds b;
        for (const auto& p : trail.points())
            AddWorldPoint(*camera, p.position, b);
        // A trail without a material is reported with alpha 1.
        if (b.OverlapsScreen())
            out.Object(trail.gameObject(), b, trail.material ? trail.material->color.a : 1.0f);
    });
    world.ForEachComponent<ParticleSystem>([&](ParticleSystem& system) {
        if (!system.visible || system.particles().empty())
            return;
        Bounds b;
        // The entry carries the alpha of the most opaque particle, so a system whose particles are
        // all at 0 is left out.
        float alpha = 0.0f;
        for (const auto& p : system.particles()) {
            AddWorldPoint(*camera, system.WorldPositionOf(p), b);
            alpha = std::max(alpha, system.ColorOf(p).a);
        }
        if (alpha > 0.0f && b.OverlapsScreen())
            out.Object(system.gameObject(), b, alpha);
    });
    const Transform& cameraTransform = camera->transform();
    world.ForEachComponent<TextMesh>([&](TextMesh& text) {
        if (text.text.empty() || text.color.a <= 0.0f)
            return;
        // Laid out like the renderer does: centred on the object, one line characterSize high.
        constexpr float kPixelSize = 64.0f;
        const Font& font = Font::Default();
        const float lineHeight = font.LineHeight(kPixelSize);
        if (lineHeight <= 0.0f)
            return;
        // Scales the measured size so that one line is characterSize high: with a line height of
        // 80 and characterSize 2, a measured 400 by 80 becomes 10 by 2 world units.
        const Vector2 size = font.Measure(text.text, kPixelSize) * (text.characterSize / lineHeight);
        // Text that faces the camera takes the camera's rotation instead of its own, and the half
        // extents along the turned axes then give its four corners.
        const Quaternion facing = text.faceCamera ? cameraTransform.rotation() : text.transform().rotation();
        const Vector3 right = facing * Vector3::Right() * (size.x * 0.5f);
        const Vector3 up = facing * Vector3::Up() * (size.y * 0.5f);
        const Vector3 centre = text.transform().position();
        Bounds b;
        AddWorldPoint(*camera, centre - right - up, b);
        AddWorldPoint(*camera, centre + right - up, b);
        AddWorldPoint(*camera, centre - right + up, b);
        AddWorldPoint(*camera, centre + right + up, b);
        if (!b.OverlapsScreen())
            return;
        out.Object(text.gameObject(), b, text.color.a);
        out.Label(text.gameObject(), text.text, b);
    });
}

}  // namespace

void WriteSnapshot(World& world, const std::string& name) {
    if (!Trace::enabled())
        return;
    // Must come before AddUiSeen, which accepts only graphics stamped with the current layout
    // pass.
    UpdateUiLayout(world);
    SnapshotBuilder out;
    AddWorld(world, out);
    AddUiSeen(world, out);
    out.labels += "]";
    out.objects += "]";
    EngineTraceRecorder::WriteSnapshot(name, out.labels, out.objects);
}

}  // namespace Engine
