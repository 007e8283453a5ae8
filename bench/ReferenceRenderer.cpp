/*
 * Turns a RenderFrame's mesh items into instanced draws with a single program. Initialize has to
 * succeed before Render, which sorts item indices, writes one instance record per item in that
 * order, uploads the records and issues one draw per run of equal mesh and material. Mesh buffers
 * are uploaded on first use and kept until the destructor, which needs the GL context current as
 * well.
 */
#include "bench/ReferenceRenderer.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlHeaders.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Bench {
namespace {

// The mat4 takes locations 3 to 6, one per column, which is why the colour sits at 7.
const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in mat4 a_model;
layout(location = 7) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec4 v_color;
void main() {
    v_normal = mat3(a_model) * a_normal;
    v_color = a_color;
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
}
)";

// u_lightDirection points the way the light travels, hence the minus. A surface facing the light
// gets 0.4 + 0.6 = 1.0 of its colour, one turned away keeps 0.4.
const char* kFragment = R"(
in vec3 v_normal;
in vec4 v_color;
uniform vec3 u_lightDirection;
out vec4 o_color;
void main() {
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    o_color = vec4(v_color.rgb * (0.4 + 0.6 * diffuse), v_color.a);
}
)";

}  // namespace

ReferenceRenderer::~ReferenceRenderer() {
    for (auto& [mesh, gpu] : _meshes)
        gpu.Release();
    if (_instances)
        glDeleteBuffers(1, &_instances);
    if (_program)
        glDeleteProgram(_program);
}

bool ReferenceRenderer::Initialize() {
    _program = Engine::GlProgram::Link(kVertex, kFragment);
    if (!_program)
        return false;
    _viewProjection = glGetUniformLocation(_program, "u_viewProjection");
    _lightDirection = glGetUniformLocation(_program, "u_lightDirection");
    glGenBuffers(1, &_instances);
    return true;
}

const Engine::GlMeshBuffer& ReferenceRenderer::Upload(const Engine::Mesh& mesh) {
    // Keyed by address and uploaded once: a mesh must outlive its use here, and later changes to
    // its data are not picked up.
    auto [it, inserted] = _meshes.try_emplace(&mesh);
    if (inserted)
        it->second.Upload(mesh.Data());
    return it->second;
}

void ReferenceRenderer::Render(const Engine::RenderFrame& frame, int width, int height) {
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    const Engine::Color& bg = frame.camera.background;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    // glClear obeys the depth mask, so a mask left off by an earlier pass would keep the old depth
    // values.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // The same grouping as the game's renderer: by material, then mesh.
    _order.clear();
    for (std::uint32_t i = 0; i < frame.items.size(); ++i)
        _order.push_back(i);
    std::sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Engine::DrawItem& x = frame.items[a];
        const Engine::DrawItem& y = frame.items[b];
        if (x.material != y.material)
            return std::less<const Engine::Material*>()(x.material, y.material);
        return x.mesh->Id() < y.mesh->Id();
    });
    _instanceData.clear();
    for (std::uint32_t i : _order) {
        const Engine::DrawItem& item = frame.items[i];
        const Engine::Color c = item.material->color * item.tint;
        const float* m = glm::value_ptr(item.model);
        // Each record is 24 floats, 96 bytes: 16 for the matrix, 4 for the colour and 4 more that
        // this shader has no input for.
        _instanceData.insert(_instanceData.end(), m, m + 16);
        _instanceData.insert(_instanceData.end(), {c.r, c.g, c.b, c.a, 0.0f, 0.0f, 0.0f, 1.0f});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const std::size_t bytes = _instanceData.size() * sizeof(float);
    // The buffer only grows, so frames of a steady size reuse its storage.
    if (bytes > _instanceCapacity) {
        _instanceCapacity = bytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceData.data());

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewProjection = frame.camera.ProjectionMatrix(aspect) * frame.camera.ViewMatrix();
    glUseProgram(_program);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Engine::Vector3 dir = frame.light.Direction();
    glUniform3f(_lightDirection, dir.x, dir.y, dir.z);

    std::size_t first = 0;
    while (first < _order.size()) {
        const Engine::DrawItem& head = frame.items[_order[first]];
        std::size_t last = first + 1;
        // Sorting made equal pairs adjacent, and the records follow _order, so first is also the
        // offset of the run's first instance. Pairs A, A, B give runs (0, 2) and (2, 1), two draw
        // calls.
        while (last < _order.size() && frame.items[_order[last]].mesh == head.mesh &&
               frame.items[_order[last]].material == head.material)
            ++last;
        Upload(*head.mesh)
            .DrawInstanced(_instances, static_cast<std::uint32_t>(first),
                           static_cast<std::uint32_t>(last - first));
        ++_drawCalls;
        first = last;
    }
    glBindVertexArray(0);
}

}  // namespace Bench
