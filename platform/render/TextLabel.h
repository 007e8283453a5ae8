#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/TextAlign.h"

namespace Engine {

// Text standing in the 3D world. Its text lives in RenderFrame::textPool.
struct TextLabel {
    Vector3 position;
    // Orientation of the text plane: with the identity, lines run along +x, up is +y and the text
    // reads correctly for a camera looking along +z. Ignored when faceCamera is set.
    Quaternion rotation;
    bool faceCamera = false;
    // Height of one line in world units.
    float size = 1.0f;
    Color color = Color::White();
    // Which point of the text block sits at position.
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
};

}  // namespace Engine
