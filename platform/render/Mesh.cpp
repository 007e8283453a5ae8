/*
 * Numbers meshes from one atomic counter, so ids stay distinct across threads; SetData keeps the
 * id and raises the revision.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <utility>

namespace Engine {
namespace {
std::atomic<std::uint64_t> gNextMeshId{1};
}

Mesh::Mesh(std::string name, MeshData data)
    : _name(std::move(name)), _data(std::move(data)), _id(gNextMeshId++) {}

void Mesh::SetData(MeshData data) {
    _data = std::move(data);
    ++_revision;
}

}  // namespace Engine
