/*
 * Collects what a frame draws into flat lists. Trails name a run of trailPoints, and labels and UI
 * texts a run of textPool, by offset and length rather than by pointer, so those runs stay valid
 * when either buffer grows. The references that the adding methods return are for setting further
 * fields at once: the next addition to the same list may move its elements.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/CameraParams.h"
#include "platform/render/DrawItem.h"
#include "platform/render/LightParams.h"
#include "platform/render/Particle.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailItem.h"
#include "platform/render/TrailPoint.h"
#include "platform/render/UiItem.h"

namespace Engine {

// Everything one frame draws. Keep one and refill it every frame: Clear() empties the lists but
// keeps their memory, so steady play allocates nothing.
struct RenderFrame {
    CameraParams camera;
    LightParams light;
    std::vector<DrawItem> items;
    std::vector<TrailPoint> trailPoints;
    std::vector<TrailItem> trails;
    std::vector<Particle> particles;
    std::vector<TextLabel> labels;
    std::vector<UiItem> ui;
    // Characters of every label and UI text of the frame, end to end.
    std::string textPool;

    // Camera and light are left as they were, so they carry over until overwritten. Text and trail
    // points go together with the entries that index them.
    void Clear() {
        items.clear();
        trailPoints.clear();
        trails.clear();
        particles.clear();
        labels.clear();
        ui.clear();
        textPool.clear();
    }

    DrawItem& AddDraw(const Mesh& mesh, const Material& material, const glm::mat4& model,
                      const Color& tint = Color::White()) {
        // The addresses of mesh and material go in, so both must outlive the use of the frame.
        items.push_back({&mesh, &material, model, tint});
        return items.back();
    }

    // Starts a trail; add its points with AddTrailPoint.
    TrailItem& BeginTrail() {
        // The trail starts where the points end now: with 5 points stored it begins as {5, 0}, and
        // two more points make it {5, 2}.
        trails.push_back({static_cast<std::uint32_t>(trailPoints.size()), 0});
        return trails.back();
    }
    void AddTrailPoint(const TrailPoint& point) {
        trailPoints.push_back(point);
        // A point counts towards the newest trail, so finish one trail before beginning the next.
        // Without a trail the point is stored but belongs to none.
        if (!trails.empty())
            ++trails.back().pointCount;
    }

    TextLabel& AddLabel(const Vector3& position, std::string_view text, float size, const Color& color) {
        TextLabel label;
        label.position = position;
        label.size = size;
        label.color = color;
        StoreText(text, label.textOffset, label.textLength);
        labels.push_back(label);
        return labels.back();
    }

    UiItem& AddImage(const ScreenRect& rect, const Color& color, std::string_view texture = {}) {
        UiItem item;
        item.kind = UiItem::Kind::Image;
        item.rect = rect;
        item.color = color;
        item.texture = texture;
        ui.push_back(item);
        return ui.back();
    }

    UiItem& AddNineSlice(const ScreenRect& rect, const Color& color, std::string_view texture, float left,
                         float bottom, float right, float top) {
        UiItem& item = AddImage(rect, color, texture);
        item.kind = UiItem::Kind::NineSlice;
        item.borderLeft = left;
        item.borderBottom = bottom;
        item.borderRight = right;
        item.borderTop = top;
        return item;
    }

    UiItem& AddText(const ScreenRect& rect, std::string_view text, float fontSize, const Color& color,
                    TextAlignH alignH = TextAlignH::Center, TextAlignV alignV = TextAlignV::Middle) {
        UiItem item;
        item.kind = UiItem::Kind::Text;
        item.rect = rect;
        item.color = color;
        item.fontSize = fontSize;
        item.alignH = alignH;
        item.alignV = alignV;
        StoreText(text, item.textOffset, item.textLength);
        ui.push_back(item);
        return ui.back();
    }

    // The view holds until textPool next changes; an offset past the pool's end throws.
    std::string_view Text(std::uint32_t offset, std::uint32_t length) const {
        return std::string_view(textPool).substr(offset, length);
    }

private:
    void StoreText(std::string_view text, std::uint32_t& offset, std::uint32_t& length) {
        // The offset is read before appending: after "Score" in an empty pool, "12" gets offset 5
        // and length 2.
        offset = static_cast<std::uint32_t>(textPool.size());
        length = static_cast<std::uint32_t>(text.size());
        textPool.append(text);
    }
};

}  // namespace Engine
