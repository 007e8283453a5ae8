#pragma once

#include <cstdint>
#include <string>

#include "platform/render/MeshData.h"

namespace Engine {

// A mesh that draw items point to. It lives on the CPU; the renderer uploads it to the GPU the
// first time it is drawn and again whenever its revision changes. Works without a GL context.
class Mesh final {
public:
    Mesh(std::string name, MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return _name; }
    const MeshData& Data() const { return _data; }
    // Replaces the geometry; the renderer re-uploads it before the next draw.
    void SetData(MeshData data);

    // Unique for the whole run, so the renderer's GPU copies never confuse two meshes.
    std::uint64_t Id() const { return _id; }
    std::uint32_t Revision() const { return _revision; }

private:
    std::string _name;
    MeshData _data;
    std::uint64_t _id;
    std::uint32_t _revision = 0;
};

}  // namespace Engine
