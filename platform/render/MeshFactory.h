#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/MeshData.h"

namespace Engine {

// Procedural meshes of the game's shapes. All are unit-sized so scene objects scale them.
class MeshFactory final {
public:
    // Inside of an open tube: diameter 1, length 1, axis along z, centred on the origin. Normals
    // point to the axis, so only the inner side is drawn. u runs around (0 at +y, growing towards +x),
    // v along +z.
    static MeshData Tube(int segmentsAround = 64, int segmentsAlong = 8);

    // UV sphere of diameter 1 centred on the origin.
    static MeshData Sphere(int segmentsAround = 32, int segmentsUp = 16);

    // A slab bent along the tube wall, covering one angular slot.
    // Local frame: the origin is on the wall of a unit tube (radius 0.5), +y points to the tube's
    // axis (which is at local (0, 0.5, 0)), +x runs along the arc, +z along the tube. The outer face
    // lies on radius 0.5, the inner face on radius 0.5 - thickness; the slab spans arcDegrees
    // (centred on local -y as seen from the axis) and z in [-depth/2, depth/2].
    // To place it at slot angle θ of a tube of diameter D: position = axis + (sin θ, cos θ, 0)·D/2,
    // rotation turning local +y to (-sin θ, -cos θ, 0), i.e. Euler(0, 0, 180 - θ), scale D.
    static MeshData Platform(float arcDegrees = 40.0f, float thickness = 0.04f, float depth = 0.12f,
                             int segmentsAlongArc = 12);

    // Box of the given size centred on the origin with edges rounded to radius (clamped to half the
    // smallest side).
    static MeshData RoundedBox(const Vector3& size = {1.0f, 1.0f, 0.25f}, float radius = 0.1f,
                               int segmentsPerRounding = 4);

    // Square frame in the xy plane, centred on the origin: outer side `size`, bars `border` wide,
    // `depth` thick along z.
    static MeshData HolderFrame(float size = 1.0f, float border = 0.1f, float depth = 0.1f);

    // Unit square in the xy plane facing -z (towards a camera that looks along +z).
    static MeshData Quad();

    // Unit cube centred on the origin.
    static MeshData Cube();
    // Flat disc of diameter 1 in the x-y plane facing -z, like Quad; uv spans it as Quad's does.
    static MeshData Disc(int segments = 48);

    // Adds an axis-aligned box with flat faces to mesh (used by Cube and HolderFrame).
    static void AddBox(MeshData& mesh, const Vector3& center, const Vector3& size);
};

}  // namespace Engine
