#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// Anything drawn with a shared material. Changing the material's colour changes every user of it.
class Renderer : public Component {
public:
    // What a renderer draws, so the frame's draw list is built in one walk over every renderer
    // without asking each for its type.
    enum class Kind : unsigned char { Mesh, Trail, Particles };

    Material* material = nullptr;
    bool visible = true;  // drawn at all (independent of the object's active flag)

    Material* sharedMaterial() const { return material; }
    void SetSharedMaterial(Material* m) { material = m; }

    Kind kind() const { return _kind; }

    template <class V>
    void Describe(V& v) {
        v.Field("material", material);
        v.Field("visible", visible);
    }

protected:
    explicit Renderer(Kind kind) : _kind(kind) {}

private:
    Kind _kind;
};

}  // namespace Engine
