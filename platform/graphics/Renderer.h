#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {

// Anything drawn with a shared material. Changing the material's colour changes every user of it.
class Renderer : public Component {
public:
    Material* material = nullptr;
    bool visible = true;  // drawn at all (independent of the object's active flag)

    Material* sharedMaterial() const { return material; }
    void SetSharedMaterial(Material* m) { material = m; }

    template <class V>
    void Describe(V& v) {
        v.Field("material", material);
        v.Field("visible", visible);
    }
};

}  // namespace Engine
