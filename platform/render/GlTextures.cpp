#include "platform/render/GlTextures.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/Material.h"
#include "platform/render/MipLevel.h"

namespace Engine {

void GlTextures::Create() {
    // Zero is the fallback: if the queries write nothing, the level-by-level upload is chosen.
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
#ifdef __EMSCRIPTEN__
    _textureStorage = major >= 3;
#else
    // For example, a 3.3 context gives false and 4.2 gives true.
    _textureStorage = major > 4 || (major == 4 && minor >= 2);
#endif

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // A one-layer white array: what a mesh picture that does not load is drawn with.
    glGenTextures(1, &_whiteArray);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _whiteArray);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Only the name and sampling state are set here; the pixels come with UploadAtlas. The filters
    // use no mipmaps because only level 0 is ever uploaded.
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A null font matches no real one, so the next UploadAtlas uploads whatever the revision
    // number is.
    _atlasRevision = 0;
    _atlasFont = nullptr;
}

void GlTextures::Release() {
    for (auto& [path, picture] : _pictures) {
        // Pictures that failed to load all share the white texture's name, which is deleted once,
        // below.
        if (picture.id != _white)
            glDeleteTextures(1, &picture.id);
    }
    for (auto& array : _arrays)
        glDeleteTextures(1, &array.id);
    glDeleteTextures(1, &_whiteArray);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_atlas);
    Forget();
}

// Also the last step of Release, so no name can be deleted twice. Cached failures go too, so a
// file that did not load before is tried again. The data folder stays as set, and the storage flag
// is decided afresh by Create.
void GlTextures::Forget() {
    _pictures.clear();
    _arrays.clear();
    _layers.clear();
    _whiteArray = _white = _atlas = 0;
    _atlasRevision = 0;
    _atlasFont = nullptr;
}

// Finds or makes the array for the picture's exact width and height and appends the picture as its
// last layer. The array keeps its GL name when it grows, so layers handed out earlier stay valid.
// Growing costs a decode of every earlier picture: the third one of a size reads the first two
// again.
GlTextures::ArrayLayer GlTextures::LayerFor(std::string_view path) {
    if (auto it = _layers.find(path); it != _layers.end())
        return it->second;
    ArrayLayer found;
    Bitmap image;
    const std::string full = _dataDirectory + "/" + std::string(path);
    if (Bitmap::Load(full, image)) {
        TextureArray* array = nullptr;
        for (TextureArray& a : _arrays)
            if (a.width == image.width && a.height == image.height)
                array = &a;
        if (!array) {
            _arrays.push_back({});
            array = &_arrays.back();
            array->width = image.width;
            array->height = image.height;
            glGenTextures(1, &array->id);
        }
        // The count before the append is the new layer's index: with two paths already there, the
        // new picture becomes layer 2 and the array is allocated with three layers.
        found = {array->id, static_cast<int>(array->paths.size())};
        array->paths.emplace_back(path);
        // Re-made with every layer (pictures are read again rather than kept in memory): this
        // happens only while materials are prepared. The mipmaps are made here, layer by layer:
        // the software driver's own generation took about 90 ms an array.
        glBindTexture(GL_TEXTURE_2D_ARRAY, array->id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const auto layers = static_cast<GLsizei>(array->paths.size());
        // Allocates every level down to 1x1, which the mipmapped filter needs for a complete
        // texture. Each call replaces the level's old storage for all layers, so the earlier
        // pictures must be uploaded again as well. An 8x2 picture gets 8x2, 4x1, 2x1 and 1x1.
        for (int mip = 0, w = array->width, h = array->height;; ++mip) {
            glTexImage3D(GL_TEXTURE_2D_ARRAY, mip, GL_RGBA8, w, h, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            if (w == 1 && h == 1)
                break;
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
        }
        std::vector<unsigned char> level(static_cast<std::size_t>(image.width) * image.height * 4);
        std::vector<unsigned char> next;
        for (std::size_t layer = 0; layer < array->paths.size(); ++layer) {
            Bitmap picture;
            // The last layer is the picture just decoded, so only the earlier ones are read from
            // disk.
            if (layer + 1 < array->paths.size() &&
                !Bitmap::Load(_dataDirectory + "/" + array->paths[layer], picture))
                continue;
            const Bitmap& source = layer + 1 < array->paths.size() ? picture : image;
            // A file may have changed size since it was first read, and the layers of an array
            // share one size.
            if (source.width != array->width || source.height != array->height)
                continue;
            // GL's first row is v = 0, the picture's bottom: upload rows bottom first.
            const std::size_t stride = static_cast<std::size_t>(source.width) * 4;
            // The swaps below leave a smaller mip's buffer here after each layer, so it is sized
            // again for the full picture.
            level.resize(stride * static_cast<std::size_t>(source.height));
            for (int y = 0; y < source.height; ++y)
                std::memcpy(level.data() + static_cast<std::size_t>(y) * stride,
                            source.pixels.data() + static_cast<std::size_t>(source.height - 1 - y) * stride,
                            stride);
            int w = source.width, h = source.height;
            for (int mip = 0;; ++mip) {
                glTexSubImage3D(GL_TEXTURE_2D_ARRAY, mip, 0, 0, static_cast<GLint>(layer), w, h, 1, GL_RGBA,
                                GL_UNSIGNED_BYTE, level.data());
                if (w == 1 && h == 1)
                    break;
                MipLevel::Halve(level.data(), w, h, next);
                w = std::max(1, w / 2);
                h = std::max(1, h / 2);
                level.swap(next);
            }
        }
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        Log::Error("Renderer: cannot load texture " + std::string(path) + "; drawing it plain");
    }
    // A failure is kept as array 0, so its error is logged once and the file is not tried again
    // until Forget.
    _layers.emplace(std::string(path), found);
    return found;
}

// Loads the picture if it has not been asked for yet. The result is 0 both for a material without
// a texture and for one whose picture does not load.
unsigned int GlTextures::ArrayOf(const Material& material) {
    return material.texture.empty() ? 0 : LayerFor(material.texture).array;
}

// The reference stays valid while other pictures are added, because map entries do not move;
// Release and Forget end it.
const GlTextures::Picture& GlTextures::PictureFor(std::string_view path) {
    auto it = _pictures.find(path);
    if (it != _pictures.end())
        return it->second;
    Picture texture;
    Bitmap image;
    const std::string full = _dataDirectory + "/" + std::string(path);
    if (Bitmap::Load(full, image)) {
        // GL's first row is v = 0, the picture's bottom: upload rows bottom first.
        const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
        std::vector<unsigned char> flipped(image.pixels.size());
        for (int y = 0; y < image.height; ++y) {
            std::memcpy(flipped.data() + static_cast<std::size_t>(y) * stride,
                        image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * stride,
                        stride);
        }
        glGenTextures(1, &texture.id);
        glBindTexture(GL_TEXTURE_2D, texture.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Storage for the whole chain at once where the driver has it: level by level, the
        // software driver keeps each level apart and then copies them all into one chain.
        int levels = 1;
        // Counts the levels down to 1x1, level 0 included: 8x2 gives 4, and a 1x1 picture gives 1.
        // It must halve exactly as the upload loop below does, since glTexStorage2D fixes the
        // number of levels.
        for (int w = image.width, h = image.height; w > 1 || h > 1;
             w = std::max(1, w / 2), h = std::max(1, h / 2))
            ++levels;
        // Storage from glTexStorage2D is immutable and can only be filled, while glTexImage2D
        // allocates and fills one level at a time.
        const auto upload = [&](int mip, int w, int h, const unsigned char* pixels) {
            if (_textureStorage)
                glTexSubImage2D(GL_TEXTURE_2D, mip, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            else
                glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        };
        if (_textureStorage)
            glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
        upload(0, image.width, image.height, flipped.data());
        // The mipmap chain made here: the software driver's own generation is far slower.
        std::vector<unsigned char> level = std::move(flipped);
        std::vector<unsigned char> next;
        int w = image.width, h = image.height;
        // Each level is made from the one before it, so the swap turns this level into the next
        // one's source. A 1x1 picture skips the loop.
        for (int mip = 1; w > 1 || h > 1; ++mip) {
            MipLevel::Halve(level.data(), w, h, next);
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            upload(mip, w, h, next.data());
            level.swap(next);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        texture.width = image.width;
        texture.height = image.height;
    } else {
        // Named as the data names it, so the line reads the same whatever the data folder.
        Log::Error("Renderer: cannot load texture " + std::string(path) + "; drawing it plain");
        // Width and height keep their default of 1, the white texture's real size.
        texture.id = _white;
    }
    return _pictures.emplace(std::string(path), texture).first->second;
}

void GlTextures::PreloadPictures(const std::vector<std::string>& paths) {
    // The result is dropped because the cache entry is what counts; a path listed twice is loaded
    // once.
    for (const std::string& path : paths)
        PictureFor(path);
}

// The views point at the map's own keys, so nothing is copied. Paths that failed to load are
// listed too, as they have entries like the others.
std::vector<std::string_view> GlTextures::PictureNames(std::size_t count) const {
    std::vector<std::string_view> names;
    for (const auto& [name, picture] : _pictures) {
        if (names.size() == count)
            break;
        names.push_back(name);
    }
    return names;
}

void GlTextures::UploadAtlas(const Font& font) {
    // Both are compared because two fonts can have the same revision number. An unchanged atlas
    // returns before binding, so callers cannot count on it being bound afterwards.
    if (_atlasFont == &font && _atlasRevision == font.AtlasRevision())
        return;
    glBindTexture(GL_TEXTURE_2D, _atlas);
    // The atlas has one byte per pixel, so a row need not be a multiple of GL's default 4 bytes:
    // with a width of 5, GL would otherwise step 8 bytes per row and skew the glyphs.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Specifies the whole level again, so the atlas may change size between uploads.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasWidth(), font.AtlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.AtlasPixels());
    _atlasRevision = font.AtlasRevision();
    _atlasFont = &font;
}

}  // namespace Engine
