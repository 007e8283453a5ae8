#pragma once

#include <string>

namespace Engine {

// A file of the data folder named by a config field (a text, a picture, a sound). The data loader
// checks that the file exists and, for texts, reads it.
struct FileRef {
    std::string path;  // relative to the data folder; empty: none
    bool empty() const { return path.empty(); }
};

// A text file (a translation table, for instance) read when its config asset is loaded.
struct TextAsset : FileRef {
    std::string text;
};

// A picture for UI images (PNG).
struct SpriteRef : FileRef {};

// A sound (WAV or OGG).
struct SoundRef : FileRef {};

}  // namespace Engine
