#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Engine {

// Text standing in the 3D world at its object's pose.
class TextMesh final : public Component {
public:
    std::string text;
    float characterSize = 1.0f;  // height of a line, world units
    Color color = Color::White();
    bool faceCamera = false;

    template <class V>
    void Describe(V& v) {
        v.Field("text", text);
        v.Field("characterSize", characterSize);
        v.Field("color", color);
        v.Field("faceCamera", faceCamera);
    }
};

}  // namespace Engine
