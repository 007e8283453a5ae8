/*
 * Builds triangle meshes from formulas, without touching GL. Curved shapes lay out a grid of
 * vertices row by row and then join neighbouring rows with quads; flat-sided ones give each face
 * its own vertices so that edges stay sharp. Triangle direction is settled in MeshData, which
 * compares each triangle with its vertex normals, so a normal must be right before its triangle is
 * added, while corner order only has to go around the cell. Segment counts are raised to a
 * workable minimum instead of being refused.
 */
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Sample positions along one axis of a rounded box: dense where the edge rounds, one flat stretch
// in between. Spacing the samples by the tangent of an even angle step makes the rounding
// segments equal in angle once the points are pushed onto the rounded surface.
std::vector<float> RoundedAxisSamples(float half, float radius, int segments) {
    std::vector<float> out;
    const float flat = half - radius;
    // The angle falls from 45 degrees to 0, so the samples run from -half to -flat. With half 0.5,
    // radius 0.1 and 4 segments they are about -0.5, -0.467, -0.441, -0.42 and -0.4.
    for (int k = 0; k <= segments; ++k) {
        const float angle = (kPi / 4.0f) * static_cast<float>(segments - k) / static_cast<float>(segments);
        out.push_back(-(flat + radius * std::tan(angle)));
    }
    // Without a flat stretch the first loop has already ended at the middle, so k = 0 is skipped;
    // repeating that sample would add a strip of zero width.
    for (int k = (flat > 1e-6f ? 0 : 1); k <= segments; ++k) {
        const float angle = (kPi / 4.0f) * static_cast<float>(k) / static_cast<float>(segments);
        out.push_back(flat + radius * std::tan(angle));
    }
    return out;
}

// Axis 0 is x, 1 is y and anything else z, which lets the box builders treat all faces with one
// loop.
float Component(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
void SetComponent(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
}

}  // namespace

MeshData MeshFactory::Tube(int segmentsAround, int segmentsAlong) {
    // Fewer than three segments around enclose no area, and a count of zero would divide by zero
    // in u or v.
    segmentsAround = std::max(segmentsAround, 3);
    segmentsAlong = std::max(segmentsAlong, 1);
    MeshData mesh;
    const int columns = segmentsAround + 1;  // the seam column is repeated so u can reach 1
    for (int j = 0; j <= segmentsAlong; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(segmentsAlong);
        for (int i = 0; i < columns; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segmentsAround);
            const float a = u * 2.0f * kPi;
            const Vector3 dir{std::sin(a), std::cos(a), 0.0f};
            // The normal points inwards, and that alone makes AddQuad wind the triangles to face
            // the axis.
            mesh.AddVertex({dir.x * 0.5f, dir.y * 0.5f, v - 0.5f}, -dir, {u, v});
        }
    }
    for (int j = 0; j < segmentsAlong; ++j) {
        for (int i = 0; i < segmentsAround; ++i) {
            // Vertex i of ring j has index j * columns + i. With 64 segments around, columns is
            // 65, and the cell at j = 1, i = 2 has corners 67, 68, 133 and 132.
            const auto a = static_cast<std::uint32_t>(j * columns + i);
            const auto b = static_cast<std::uint32_t>(j * columns + i + 1);
            const auto c = static_cast<std::uint32_t>((j + 1) * columns + i + 1);
            const auto d = static_cast<std::uint32_t>((j + 1) * columns + i);
            mesh.AddQuad(a, b, c, d);
        }
    }
    return mesh;
}

MeshData MeshFactory::Sphere(int segmentsAround, int segmentsUp) {
    segmentsAround = std::max(segmentsAround, 3);
    // With a single row, both pole tests below would apply to it and no triangle would be added.
    segmentsUp = std::max(segmentsUp, 2);
    MeshData mesh;
    const int columns = segmentsAround + 1;
    for (int j = 0; j <= segmentsUp; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(segmentsUp);
        // Latitude runs from -90 degrees at v = 0 to +90 at v = 1, so the first row is the bottom
        // pole.
        const float lat = v * kPi - kPi / 2.0f;
        for (int i = 0; i < columns; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segmentsAround);
            const float lon = u * 2.0f * kPi;
            const Vector3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
            mesh.AddVertex(n * 0.5f, n, {u, v});
        }
    }
    for (int j = 0; j < segmentsUp; ++j) {
        for (int i = 0; i < segmentsAround; ++i) {
            const auto a = static_cast<std::uint32_t>(j * columns + i);
            const auto b = static_cast<std::uint32_t>(j * columns + i + 1);
            const auto c = static_cast<std::uint32_t>((j + 1) * columns + i + 1);
            const auto d = static_cast<std::uint32_t>((j + 1) * columns + i);
            // The rows at the poles collapse to a point: one triangle each there.
            if (j != 0)
                mesh.AddTriangle(a, b, c);
            if (j != segmentsUp - 1)
                mesh.AddTriangle(a, c, d);
        }
    }
    return mesh;
}

MeshData MeshFactory::Platform(float arcDegrees, float thickness, float depth, int segmentsAlongArc) {
    segmentsAlongArc = std::max(segmentsAlongArc, 1);
    // The lower limit keeps the inner and outer faces apart; at the upper one the inner radius is
    // 0 and the inner face shrinks onto the axis.
    thickness = std::clamp(thickness, 1e-4f, 0.5f);
    MeshData mesh;
    const Vector3 axis{0.0f, 0.5f, 0.0f};
    const float arc = arcDegrees * kPi / 180.0f;
    const float outerR = 0.5f;
    const float innerR = 0.5f - thickness;
    const float z0 = -depth * 0.5f;
    const float z1 = depth * 0.5f;
    // Angle 0 points to -y, so the middle of the outer face lands on the local origin: 0.5 - 1 *
    // 0.5 = 0. An arc of 40 degrees runs from -20 to +20.
    auto dirAt = [&](int i) {
        const float phi = -arc * 0.5f + arc * static_cast<float>(i) / static_cast<float>(segmentsAlongArc);
        return Vector3{std::sin(phi), -std::cos(phi), 0.0f};
    };
    auto at = [&](const Vector3& dir, float r, float z) {
        return Vector3{axis.x + dir.x * r, axis.y + dir.y * r, z};
    };

    // Inner face (towards the axis) and outer face (against the wall).
    for (int side = 0; side < 2; ++side) {
        const float r = side == 0 ? innerR : outerR;
        // Both curved faces use the same directions; the sign turns the normals towards the axis
        // on the inner face and away from it on the outer.
        const float sign = side == 0 ? -1.0f : 1.0f;
        const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
        for (int i = 0; i <= segmentsAlongArc; ++i) {
            const Vector3 dir = dirAt(i);
            const float u = static_cast<float>(i) / static_cast<float>(segmentsAlongArc);
            mesh.AddVertex(at(dir, r, z0), dir * sign, {u, 0.0f});
            mesh.AddVertex(at(dir, r, z1), dir * sign, {u, 1.0f});
        }
        for (int i = 0; i < segmentsAlongArc; ++i) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i * 2);
            // Each step along the arc adds two vertices, z0 then z1, so a + 2 is the next step's
            // z0. The order a, a + 2, a + 3, a + 1 goes around the cell without crossing it.
            mesh.AddQuad(a, a + 2, a + 3, a + 1);
        }
    }
    // Front (-z) and back (+z) faces.
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? z0 : z1;
        const Vector3 n{0.0f, 0.0f, side == 0 ? -1.0f : 1.0f};
        // These faces repeat the positions of the curved ones because their normals differ; shared
        // vertices would blur the shading over the edge.
        const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
        for (int i = 0; i <= segmentsAlongArc; ++i) {
            const Vector3 dir = dirAt(i);
            const float u = static_cast<float>(i) / static_cast<float>(segmentsAlongArc);
            mesh.AddVertex(at(dir, innerR, z), n, {u, 1.0f});
            mesh.AddVertex(at(dir, outerR, z), n, {u, 0.0f});
        }
        for (int i = 0; i < segmentsAlongArc; ++i) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i * 2);
            mesh.AddQuad(a, a + 2, a + 3, a + 1);
        }
    }
    // The two ends of the arc.
    for (int side = 0; side < 2; ++side) {
        const int i = side == 0 ? 0 : segmentsAlongArc;
        const Vector3 dir = dirAt(i);
        // This is the derivative of dirAt by the angle: (sin, -cos) becomes (cos, sin). At angle 0
        // it is +x, so the starting end faces against it and the far end along it.
        const Vector3 tangent{-dir.y, dir.x, 0.0f};  // direction of growing arc angle
        const Vector3 n = side == 0 ? -tangent : tangent;
        const std::uint32_t a = mesh.AddVertex(at(dir, innerR, z0), n, {0.0f, 0.0f});
        const std::uint32_t b = mesh.AddVertex(at(dir, outerR, z0), n, {1.0f, 0.0f});
        const std::uint32_t c = mesh.AddVertex(at(dir, outerR, z1), n, {1.0f, 1.0f});
        const std::uint32_t d = mesh.AddVertex(at(dir, innerR, z1), n, {0.0f, 1.0f});
        mesh.AddQuad(a, b, c, d);
    }
    return mesh;
}

MeshData MeshFactory::RoundedBox(const Vector3& size, float radius, int segmentsPerRounding) {
    segmentsPerRounding = std::max(segmentsPerRounding, 1);
    const Vector3 half = size * 0.5f;
    // A larger radius would make inner negative, and the clamp to -lim..lim below needs its lower
    // bound not above the upper one.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vector3 inner{half.x - radius, half.y - radius, half.z - radius};
    const std::vector<float> samples[3] = {RoundedAxisSamples(half.x, radius, segmentsPerRounding),
                                           RoundedAxisSamples(half.y, radius, segmentsPerRounding),
                                           RoundedAxisSamples(half.z, radius, segmentsPerRounding)};
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face follow in cyclic order: for axis 1 (y) they are 2 (z)
        // and 0 (x).
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
            const auto& us = samples[ua];
            const auto& vs = samples[va];
            // Each grid point q starts on the sharp box, core is the nearest point of the box
            // shrunk by radius, and the vertex lies radius away from core towards q. Neighbouring
            // faces reach the same q along their common edge, so the surface closes there.
            for (std::size_t j = 0; j < vs.size(); ++j) {
                for (std::size_t i = 0; i < us.size(); ++i) {
                    Vector3 q;
                    SetComponent(q, axis, sign * Component(half, axis));
                    SetComponent(q, ua, us[i]);
                    SetComponent(q, va, vs[j]);
                    Vector3 core;
                    for (int c = 0; c < 3; ++c) {
                        const float lim = Component(inner, c);
                        SetComponent(core, c, std::clamp(Component(q, c), -lim, lim));
                    }
                    Vector3 n = (q - core).Normalized();
                    // With radius 0, core equals q and there is no direction to normalise, so the
                    // normal is the face's own.
                    if (n.SqrMagnitude() == 0.0f)
                        SetComponent(n, axis, sign);
                    // With size (1, 1, 0.25) and radius 0.1, the corner q (0.5, 0.5, 0.125) has
                    // core (0.4, 0.4, 0.025) and moves in to about (0.458, 0.458, 0.083).
                    const Vector3 p = radius > 0.0f ? core + n * radius : q;
                    // Taken from q and not from p, so uv still reaches 0 and 1 at the borders of
                    // the face. Each side of size must be above 0.
                    const Vector2 uv{Component(q, ua) / Component(size, ua) + 0.5f,
                                     Component(q, va) / Component(size, va) + 0.5f};
                    mesh.AddVertex(p, n, uv);
                }
            }
            const auto cols = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (std::uint32_t i = 0; i + 1 < cols; ++i) {
                    const std::uint32_t a = first + j * cols + i;
                    mesh.AddQuad(a, a + 1, a + 1 + cols, a + cols);
                }
            }
        }
    }
    return mesh;
}

// Appends 24 vertices and 12 triangles, four vertices per face. Indices come from AddVertex, so
// boxes can be added to a mesh that already holds others.
void MeshFactory::AddBox(MeshData& mesh, const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 n;
            SetComponent(n, axis, sign);
            std::uint32_t corner[4];
            // The signs visit the corners in order around the face, as AddQuad expects, and are
            // mapped from -1..1 to 0..1 for uv.
            const float us[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
            const float vs[4] = {-1.0f, -1.0f, 1.0f, 1.0f};
            for (int k = 0; k < 4; ++k) {
                Vector3 p;
                SetComponent(p, axis, sign * Component(h, axis));
                SetComponent(p, ua, us[k] * Component(h, ua));
                SetComponent(p, va, vs[k] * Component(h, va));
                corner[k] = mesh.AddVertex(center + p, n, {us[k] * 0.5f + 0.5f, vs[k] * 0.5f + 0.5f});
            }
            mesh.AddQuad(corner[0], corner[1], corner[2], corner[3]);
        }
    }
}

MeshData MeshFactory::HolderFrame(float size, float border, float depth) {
    // At half the size the top and bottom bars meet in the middle. The bounds stay in order only
    // for a size of at least 2e-4.
    border = std::clamp(border, 1e-4f, size * 0.5f);
    MeshData mesh;
    // Distance from the centre to a bar's middle line: size 1 and border 0.1 give 0.45, so the top
    // bar spans 0.4 to 0.5. The side bars are 0.8 long and fit between the two without overlapping
    // them; when nothing is left between, they are dropped.
    const float bar = size * 0.5f - border * 0.5f;
    AddBox(mesh, {0.0f, bar, 0.0f}, {size, border, depth});
    AddBox(mesh, {0.0f, -bar, 0.0f}, {size, border, depth});
    const float sideLength = size - 2.0f * border;
    if (sideLength > 0.0f) {
        AddBox(mesh, {-bar, 0.0f, 0.0f}, {border, sideLength, depth});
        AddBox(mesh, {bar, 0.0f, 0.0f}, {border, sideLength, depth});
    }
    return mesh;
}

MeshData MeshFactory::Quad() {
    MeshData mesh;
    const Vector3 n{0.0f, 0.0f, -1.0f};
    const std::uint32_t a = mesh.AddVertex({-0.5f, -0.5f, 0.0f}, n, {0.0f, 0.0f});
    const std::uint32_t b = mesh.AddVertex({0.5f, -0.5f, 0.0f}, n, {1.0f, 0.0f});
    const std::uint32_t c = mesh.AddVertex({0.5f, 0.5f, 0.0f}, n, {1.0f, 1.0f});
    const std::uint32_t d = mesh.AddVertex({-0.5f, 0.5f, 0.0f}, n, {0.0f, 1.0f});
    // The corners go around so that their cross product points to +z, against the normal;
    // AddTriangle therefore stores them as a, c, b and a, d, c.
    mesh.AddQuad(a, b, c, d);
    return mesh;
}

MeshData MeshFactory::Disc(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    const Vector3 n{0.0f, 0.0f, -1.0f};
    const std::uint32_t centre = mesh.AddVertex(Vector3::Zero(), n, {0.5f, 0.5f});
    // The first rim point is repeated at the end, so the last triangle needs no wrap-around: with
    // 48 segments the rim has indices 1 to 49, and the last triangle is 0, 48, 49.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float x = 0.5f * std::cos(a);
        const float y = 0.5f * std::sin(a);
        mesh.AddVertex({x, y, 0.0f}, n, {x + 0.5f, y + 0.5f});
    }
    for (int i = 0; i < segments; ++i)
        mesh.AddTriangle(centre, centre + 1 + static_cast<std::uint32_t>(i),
                         centre + 2 + static_cast<std::uint32_t>(i));
    return mesh;
}

MeshData MeshFactory::Cube() {
    MeshData mesh;
    AddBox(mesh, Vector3::Zero(), Vector3::One());
    return mesh;
}

}  // namespace Engine
