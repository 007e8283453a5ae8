/*
 * Keeps GPU copies of meshes by mesh id and refills a copy when its stored revision differs from
 * the mesh's.
 */
#include "platform/render/GlMeshCache.h"

#include "platform/render/Mesh.h"

namespace Engine {

const GlMeshBuffer& GlMeshCache::Upload(const Mesh& mesh) {
    auto [it, inserted] = _meshes.try_emplace(mesh.Id());
    GpuMesh& gpu = it->second;
    // The inserted test matters because a new entry's revision 0 could equal the mesh's own.
    if (inserted || gpu.revision != mesh.Revision()) {
        gpu.buffer.Upload(mesh.Data());
        gpu.revision = mesh.Revision();
    }
    return gpu.buffer;
}

void GlMeshCache::Release() {
    for (auto& [id, gpu] : _meshes)
        gpu.buffer.Release();
    _meshes.clear();
}

void GlMeshCache::Forget() {
    _meshes.clear();
}

}  // namespace Engine
