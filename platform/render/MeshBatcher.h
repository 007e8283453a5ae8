#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class GlTextures;
class Material;
class Mesh;
struct RenderFrame;

// Turns a frame's 3D items into instanced draws: opaque items grouped by the material that shades
// them and by mesh, then blended items far to near, with the instance data of every item in draw
// order (GlMeshBuffer's layout). Materials that shade alike share a draw (see CanShareDraw).
// Keeps its storage between frames, so steady play allocates nothing.
class MeshBatcher final {
public:
    struct Batch {
        const Mesh* mesh;
        const Material* material;  // the material whose program and uniforms draw the batch
        std::uint32_t firstInstance;
        std::uint32_t instanceCount;
        bool transparent;
    };

    // textures gives each material's picture array and layer (loading it on first use).
    void Build(const RenderFrame& frame, GlTextures& textures);

    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<float>& InstanceData() const { return _instanceData; }

private:
    struct ShadingEntry {
        const Material* material;
        const Mesh* mesh;
        const Material* shading;
        unsigned int array;  // the texture array of the material's picture, 0 for none
    };

    // Whether material's items can be drawn with shading's program and uniforms.
    static bool CanShareDraw(const Material& shading, unsigned int shadingArray, const Material& material,
                             unsigned int materialArray);
    void AssignShadings(const RenderFrame& frame, GlTextures& textures);
    const Material* ShadingOf(const Material& material, const Mesh& mesh) const;

    std::vector<std::uint32_t> _opaqueOrder;
    std::vector<std::uint32_t> _transparentOrder;
    std::vector<float> _transparentDistance;
    // Per item: the material whose program and uniforms draw it; per material and mesh pair of
    // the frame the same.
    std::vector<const Material*> _itemShading;
    std::vector<ShadingEntry> _shadingOf;
    std::vector<float> _instanceData;
    std::vector<Batch> _batches;
};

}  // namespace Engine
