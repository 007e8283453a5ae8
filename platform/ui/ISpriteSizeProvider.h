#pragma once

#include <string_view>

#include "platform/math/Vector2.h"

namespace Engine {

// Tells the UI how large a sprite's picture is, for images that keep their aspect ratio. The
// renderer, which loads the pictures, provides it.
class ISpriteSizeProvider {
public:
    virtual ~ISpriteSizeProvider() = default;
    // Width and height in pixels of the PNG at path (relative to the data folder); (0, 0) when unknown.
    virtual Vector2 SpriteSize(std::string_view path) const = 0;
};

}  // namespace Engine
