#include "puzzle/tile/TileShapeMesh.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/math/Vector3.h"

namespace Scripts::Tile {

using Engine::MeshData;
using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector2 OutwardOf(Vector2 from, Vector2 to) {
    // The outline goes counter-clockwise, so outside is to the right of each edge.
    const Vector2 edge = to - from;
    const float length = edge.Magnitude();
    return length > 0.0f ? Vector2(edge.y / length, -edge.x / length) : Vector2(0.0f, 0.0f);
}

Vector2 UvOf(Vector2 p) {
    return {p.x + 0.5f, p.y + 0.5f};
}

}  // namespace

MeshData TileShapeMesh::Build(const std::vector<Vector2>& outline) {
    MeshData mesh;
    const std::size_t n = outline.size();
    if (n < 3)
        return mesh;
    // Each point's outward direction: the mean of its two edges' (soft at corners, as a rounded box is).
    std::vector<Vector2> out(n);
    std::vector<Vector2> inner(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i];
        Vector2 d = OutwardOf(outline[(i + n - 1) % n], p) + OutwardOf(p, outline[(i + 1) % n]);
        const float length = d.Magnitude();
        d = length > 0.0f ? d * (1.0f / length) : p;
        out[i] = d;
        inner[i] = p - d * kBevel;
        // A sharp point would pull its inset past the centre: it goes halfway in instead.
        if (inner[i].x * p.x + inner[i].y * p.y <= 0.0f)
            inner[i] = p * 0.5f;
    }
    const auto u32 = [](std::size_t v) { return static_cast<std::uint32_t>(v); };
    for (float side : {1.0f, -1.0f}) {
        const Vector3 up{0.0f, 0.0f, side};
        // The flat face: a fan from the centre, which sees every point of the outline.
        const std::uint32_t centre = mesh.AddVertex({0.0f, 0.0f, side * kHalfThickness}, up, {0.5f, 0.5f});
        const std::uint32_t face = u32(mesh.VertexCount());
        for (std::size_t i = 0; i < n; ++i)
            mesh.AddVertex({inner[i].x, inner[i].y, side * kHalfThickness}, up, UvOf(inner[i]));
        for (std::size_t i = 0; i < n; ++i)
            mesh.AddTriangle(centre, face + u32(i), face + u32((i + 1) % n));
        // The bevel from the face's edge down to the wall's.
        const std::uint32_t top = u32(mesh.VertexCount());
        for (std::size_t i = 0; i < n; ++i) {
            const Vector3 tilt = Vector3(out[i].x, out[i].y, side).Normalized();
            mesh.AddVertex({inner[i].x, inner[i].y, side * kHalfThickness}, tilt, UvOf(inner[i]));
            mesh.AddVertex({outline[i].x, outline[i].y, side * kWallHalf}, tilt, UvOf(outline[i]));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t a = top + u32(2 * i);
            const std::uint32_t b = top + u32(2 * ((i + 1) % n));
            mesh.AddQuad(a, b, b + 1, a + 1);
        }
    }
    // The wall.
    const std::uint32_t wall = u32(mesh.VertexCount());
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 normal{out[i].x, out[i].y, 0.0f};
        mesh.AddVertex({outline[i].x, outline[i].y, kWallHalf}, normal, UvOf(outline[i]));
        mesh.AddVertex({outline[i].x, outline[i].y, -kWallHalf}, normal, UvOf(outline[i]));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t a = wall + u32(2 * i);
        const std::uint32_t b = wall + u32(2 * ((i + 1) % n));
        mesh.AddQuad(a, b, b + 1, a + 1);
    }
    return mesh;
}

const Engine::Mesh& TileShapeMesh::For(const std::vector<Vector2>& outline) {
    static std::vector<std::pair<std::vector<Vector2>, std::unique_ptr<Engine::Mesh>>> made;
    for (const auto& [shape, mesh] : made)
        if (shape == outline)
            return *mesh;
    made.emplace_back(
        outline, std::make_unique<Engine::Mesh>("TileShape " + std::to_string(made.size()), Build(outline)));
    return *made.back().second;
}

}  // namespace Scripts::Tile
