#include "platform/render/MeshBatcher.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlTextures.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"

namespace Engine {
namespace {

glm::vec3 BatchVector(const Vector3& v) {
    return {v.x, v.y, v.z};
}

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool IsTransparent(const DrawItem& item) {
    return item.material->color.a * item.tint.a < 0.999f;
}

}  // namespace

// Colour, emission and whether a surface is lit travel with each instance, so an unlit material
// can join a lit one's draw (its light weight of 0 leaves its colour as is); what else the program
// reads must match. Pictures are compared by the texture array holding them.
bool MeshBatcher::CanShareDraw(const Material& shading, unsigned int shadingArray, const Material& material,
                               unsigned int materialArray) {
    if (shading.texture.empty() != material.texture.empty() || shadingArray != materialArray ||
        shading.pattern != material.pattern)
        return false;
    if (material.pattern != MaterialPattern::None &&
        (!SameColor(shading.patternColor, material.patternColor) ||
         shading.patternScale.x != material.patternScale.x ||
         shading.patternScale.y != material.patternScale.y))
        return false;
    if (!material.lit)
        return true;
    return shading.lit && SameColor(shading.rim, material.rim) && shading.specular == material.specular;
}

// Picks for every material and mesh pair of the frame the material whose program and uniforms
// draw it: lit materials that shade alike share one; an unlit material joins a lit one drawn with
// the same mesh when it can (so both become one instanced draw), else unlit ones that shade alike
// share one.
void MeshBatcher::AssignShadings(const RenderFrame& frame, GlTextures& textures) {
    _shadingOf.clear();
    const Material* lastMaterial = nullptr;
    const Mesh* lastMesh = nullptr;
    for (const DrawItem& item : frame.items) {
        if (!item.material || !item.mesh || (item.material == lastMaterial && item.mesh == lastMesh))
            continue;
        lastMaterial = item.material;
        lastMesh = item.mesh;
        bool known = false;
        for (const ShadingEntry& e : _shadingOf)
            known = known || (e.material == item.material && e.mesh == item.mesh);
        if (!known)
            _shadingOf.push_back({item.material, item.mesh, nullptr, textures.ArrayOf(*item.material)});
    }
    for (ShadingEntry& e : _shadingOf) {
        if (!e.material->lit)
            continue;
        for (const ShadingEntry& other : _shadingOf) {
            if (other.shading && other.shading == other.material &&
                CanShareDraw(*other.material, other.array, *e.material, e.array)) {
                e.shading = other.material;
                break;
            }
        }
        if (!e.shading)
            e.shading = e.material;
    }
    for (ShadingEntry& e : _shadingOf) {
        if (e.material->lit)
            continue;
        for (const ShadingEntry& other : _shadingOf) {
            if (other.mesh == e.mesh && other.material->lit &&
                CanShareDraw(*other.shading, other.array, *e.material, e.array)) {
                e.shading = other.shading;
                break;
            }
        }
        for (const ShadingEntry& other : _shadingOf) {
            if (e.shading)
                break;
            if (other.shading && !other.shading->lit &&
                CanShareDraw(*other.shading, other.array, *e.material, e.array))
                e.shading = other.shading;
        }
        if (!e.shading)
            e.shading = e.material;
    }
}

const Material* MeshBatcher::ShadingOf(const Material& material, const Mesh& mesh) const {
    for (const ShadingEntry& e : _shadingOf)
        if (e.material == &material && e.mesh == &mesh)
            return e.shading;
    return &material;
}

void MeshBatcher::Build(const RenderFrame& frame, GlTextures& textures) {
    _opaqueOrder.clear();
    _transparentOrder.clear();
    const glm::vec3 camPos = BatchVector(frame.camera.position);
    const glm::vec3 camForward = BatchVector(frame.camera.rotation * Vector3::Forward());
    _transparentDistance.resize(frame.items.size());
    _itemShading.resize(frame.items.size());
    AssignShadings(frame, textures);
    const Material* lastMaterial = nullptr;
    const Mesh* lastMesh = nullptr;
    const Material* lastShading = nullptr;
    for (std::uint32_t i = 0; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        if (!item.mesh || !item.material || item.mesh->Data().indices.empty())
            continue;
        if (item.material != lastMaterial || item.mesh != lastMesh) {
            lastMaterial = item.material;
            lastMesh = item.mesh;
            lastShading = ShadingOf(*item.material, *item.mesh);
        }
        _itemShading[i] = lastShading;
        if (IsTransparent(item)) {
            _transparentOrder.push_back(i);
            // Depth along the view, not distance: items side by side at one depth (a row of
            // holders) tie, keep their order and so stay one instanced draw.
            _transparentDistance[i] = glm::dot(glm::vec3(item.model[3]) - camPos, camForward);
        } else {
            _opaqueOrder.push_back(i);
        }
    }
    // Opaque: grouped by shading, then mesh, so equal pairs become one instanced draw.
    std::sort(_opaqueOrder.begin(), _opaqueOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DrawItem& x = frame.items[a];
        const DrawItem& y = frame.items[b];
        if (_itemShading[a] != _itemShading[b])
            return std::less<const Material*>()(_itemShading[a], _itemShading[b]);
        if (x.mesh->Id() != y.mesh->Id())
            return x.mesh->Id() < y.mesh->Id();
        return a < b;
    });
    // Blended: far to near so nearer surfaces blend over farther ones.
    std::stable_sort(
        _transparentOrder.begin(), _transparentOrder.end(),
        [&](std::uint32_t a, std::uint32_t b) { return _transparentDistance[a] > _transparentDistance[b]; });

    _batches.clear();
    _instanceData.clear();
    std::uint32_t instance = 0;
    auto add = [&](std::uint32_t index, bool transparent) {
        const DrawItem& item = frame.items[index];
        const Color c = item.material->color * item.tint;
        const float* m = glm::value_ptr(item.model);
        _instanceData.insert(_instanceData.end(), m, m + 16);
        const Color& e = item.material->emission;
        const int layer =
            item.material->texture.empty() ? 0 : textures.LayerFor(item.material->texture).layer;
        // Light weight and layer share the last float: 2 * layer + lit (see the mesh shader).
        const float lightAndLayer = static_cast<float>(2 * layer) + (item.material->lit ? 1.0f : 0.0f);
        _instanceData.insert(_instanceData.end(), {c.r, c.g, c.b, c.a, e.r, e.g, e.b, lightAndLayer});
        const Material* shading = _itemShading[index];
        if (_batches.empty() || _batches.back().mesh != item.mesh || _batches.back().material != shading ||
            _batches.back().transparent != transparent) {
            _batches.push_back({item.mesh, shading, instance, 0, transparent});
        }
        ++_batches.back().instanceCount;
        ++instance;
    };
    for (std::uint32_t i : _opaqueOrder)
        add(i, false);
    for (std::uint32_t i : _transparentOrder)
        add(i, true);
}

}  // namespace Engine
