#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Engine {

// A triangle mesh on the CPU. Triangles list their corners so that, seen from the side the normal
// points to, they wind clockwise on screen (cross(b - a, c - a) points along the normal): the
// left-handed convention of the game's world.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Adds a vertex and returns its index.
    std::uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    // Adds the triangle, ordering its corners so it faces the way its vertex normals point.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 n = normals[a] + normals[b] + normals[c];
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        indices.push_back(a);
        if (Vector3::Dot(face, n) >= 0.0f) {
            indices.push_back(b);
            indices.push_back(c);
        } else {
            indices.push_back(c);
            indices.push_back(b);
        }
    }

    // Adds the quad a-b-c-d (corners in order around it) as two triangles.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
};

}  // namespace Engine
