/*
 * Interleaves a mesh's separate position, normal and uv lists into one vertex buffer, adds a
 * 32-bit index buffer, and draws the result many times in one call. The vertex array made by the
 * first Upload remembers the per-vertex layout and the index buffer, so later uploads only replace
 * contents. DrawInstanced needs an earlier Upload and points the per-instance attributes at the
 * caller's buffer on each call. The GL objects are freed by Release, after which Upload can start
 * afresh.
 */
#include "platform/render/GlMeshBuffer.h"

#include <vector>

#include "platform/render/GlHeaders.h"
#include "platform/render/MeshData.h"

namespace Engine {
namespace {

// Floats per vertex: position (3), normal (3), uv (2).
constexpr int kVertexFloats = 8;

}  // namespace

void GlMeshBuffer::Upload(const MeshData& data) {
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        // A vertex is 8 * 4 = 32 bytes, so normals start at byte 12 and uvs at byte 24.
        const GLsizei stride = kVertexFloats * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        // Per-instance model matrix (4 columns), colour and emission; pointers are set per draw.
        for (GLuint loc = 3; loc <= 8; ++loc) {
            glEnableVertexAttribArray(loc);
            glVertexAttribDivisor(loc, 1);
        }
        // The vertex array records this binding, so the index upload below reaches the right
        // buffer on later calls too, with only the vertex array bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    } else {
        glBindVertexArray(_vao);
    }
    std::vector<float> vertices;
    vertices.reserve(data.VertexCount() * kVertexFloats);
    for (std::size_t i = 0; i < data.VertexCount(); ++i) {
        const Vector3& p = data.positions[i];
        // Positions alone set the vertex count; a shorter normal or uv list is padded with up and
        // zero.
        const Vector3 n = i < data.normals.size() ? data.normals[i] : Vector3::Up();
        const Vector2 uv = i < data.uvs.size() ? data.uvs[i] : Vector2::Zero();
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    // Unlike the index buffer, this binding is not part of the vertex array, so it must be made
    // again on each upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    _indexCount = static_cast<int>(data.indices.size());
    glBindVertexArray(0);
}

void GlMeshBuffer::DrawInstanced(unsigned int instanceBuffer, std::uint32_t first,
                                 std::uint32_t count) const {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    // The start instance goes into the pointers as a byte offset: first = 10 gives 10 * 96 = 960,
    // with the colour at 960 + 64 = 1024.
    const std::size_t base = static_cast<std::size_t>(first) * stride;
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + 16 * sizeof(float)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + 20 * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

void GlMeshBuffer::Release() {
    if (!_vao)
        return;
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    *this = {};
}

}  // namespace Engine
