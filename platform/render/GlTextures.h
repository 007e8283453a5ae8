#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
class Material;

// The renderer's textures: UI pictures (one 2D texture each), mesh pictures (one texture array per
// picture size, so materials whose pictures share an array share a draw) and the font's glyph
// atlas. Pictures are read from the data folder the first time they are named, with their mipmaps
// made on the CPU, and kept. Needs a current GL context.
class GlTextures final {
public:
    struct Picture {
        unsigned int id = 0;
        int width = 1;
        int height = 1;
    };
    struct ArrayLayer {
        unsigned int array = 0;  // 0: the picture does not load; drawn plain
        int layer = 0;
    };

    // Folder that picture paths are relative to.
    void SetDataDirectory(const std::string& directory) { _dataDirectory = directory; }
    const std::string& DataDirectory() const { return _dataDirectory; }

    // Makes the white picture and array that stand in for a picture that does not load, and the
    // glyph atlas's texture; learns whether the driver has glTexStorage2D.
    void Create();
    // Deletes every texture; the context must still be current.
    void Release();
    // The context is gone with its textures: forgets their names without deleting any. Pictures
    // are read again when next named.
    void Forget();

    // The 2D texture of a UI picture (the white one, with a logged error, when it does not load).
    const Picture& PictureFor(std::string_view path);
    // The array layer holding a mesh material's picture. Loading one re-makes its array with
    // every layer, so every material's is asked for before the first frame.
    ArrayLayer LayerFor(std::string_view path);
    // The texture array of a material's picture, 0 for none.
    unsigned int ArrayOf(const Material& material);
    unsigned int WhiteArray() const { return _whiteArray; }
    // Loads each of these pictures (paths in the data folder) as a UI picture.
    void PreloadPictures(const std::vector<std::string>& paths);
    // The paths of up to count UI pictures loaded so far, in name order (valid while they stay
    // loaded).
    std::vector<std::string_view> PictureNames(std::size_t count) const;

    // Uploads font's atlas when it changed since the last upload.
    void UploadAtlas(const Font& font);
    unsigned int Atlas() const { return _atlas; }

private:
    struct TextureArray {
        unsigned int id = 0;
        int width = 0, height = 0;
        std::vector<std::string> paths;  // by layer: the array is re-made from them when it grows
    };

    std::string _dataDirectory = TILETUBE_DATA_DIR;
    unsigned int _white = 0;
    unsigned int _whiteArray = 0;
    unsigned int _atlas = 0;
    std::uint32_t _atlasRevision = 0;
    const Font* _atlasFont = nullptr;
    // The context has glTexStorage2D (GL 4.2, ES 3.0): textures get their whole chain at once.
    bool _textureStorage = false;
    std::map<std::string, Picture, std::less<>> _pictures;
    std::vector<TextureArray> _arrays;
    std::map<std::string, ArrayLayer, std::less<>> _layers;
};

}  // namespace Engine
