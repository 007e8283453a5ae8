#pragma once

namespace Engine {

// Where lines sit across their box.
enum class TextAlignH { Left, Center, Right };
// Where the block of lines sits up and down its box.
enum class TextAlignV { Top, Middle, Bottom };

}  // namespace Engine
