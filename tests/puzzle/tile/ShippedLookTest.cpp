#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Material.h"
#include "shared/themes/ThemeConfig.h"
#include "shared/tile/TileConfig.h"
#include "tests/puzzle/support/PuzzleWorld.h"

// The shipped tile kinds and themes: enough of them, every picture present, and tile kinds that a
// player tells apart without colour vision.
namespace {

using Rgb = std::array<float, 3>;
using Matrix = std::array<Rgb, 3>;

// Undoes the sRGB transfer curve for a channel in 0..1: a straight line near black, a power curve
// above it. An encoded 0.5 becomes about 0.214. The matrices and luminance weights below are meant
// for linear light, so this has to come first.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Full-severity dichromacy on linear RGB (Machado, Oliveira and Fernandes 2009); greyscale is the
// Rec. 709 luminance on every channel.
struct Vision {
    const char* name;
    // Row i holds the weights of input red, green and blue for output channel i. The rows sum to
    // about 1, so a grey stays the same grey under each vision.
    Matrix m;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"greyscale", {{{0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}}}},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f},
       {0.114503f, 0.786281f, 0.099216f},
       {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f},
       {0.280085f, 0.672501f, 0.047413f},
       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f},
       {-0.078411f, 0.930809f, 0.147602f},
       {0.004733f, 0.691367f, 0.303900f}}}},
};

// CIE L* (0..1) of what the vision makes of a linear colour.
float Lightness(const Matrix& m, const Rgb& c) {
    Rgb s{};
    for (int i = 0; i < 3; ++i)
        s[i] = m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2];
    // Negative weights in the matrices can push a channel of a saturated colour below zero, so the
    // luminance is held at zero or above.
    const float y = std::max(0.0f, 0.2126f * s[0] + 0.7152f * s[1] + 0.0722f * s[2]);
    // The straight line takes over near black, where the cube root gets too steep. y = 0 gives f =
    // 16/116 and a result of 0; y = 0.214 gives f of about 0.598 and a result of about 0.53.
    const float f = y > 0.008856f ? std::cbrt(y) : 7.787f * y + 16.0f / 116.0f;
    return (116.0f * f - 16.0f) / 100.0f;
}

struct Face {
    std::string id;
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // linear, texture times material colour
};

Face FaceOf(const Scripts::Tile::TileConfig& kind) {
    Face face;
    face.id = kind.id;
    const Engine::Material& material = *kind.material;
    Engine::Bitmap bitmap;
    // ASSERT_* needs a function returning void, so a failed load is recorded here and the function
    // still returns a face.
    EXPECT_TRUE(Engine::Bitmap::Load(PuzzleTest::Data().PathOf(material.texture), bitmap)) << kind.id;
    face.width = bitmap.width;
    face.height = bitmap.height;
    // The material colour is decoded like the texels, because multiplying two encoded values does
    // not give the product of the light they stand for.
    const Rgb tint{ToLinear(material.color.r), ToLinear(material.color.g), ToLinear(material.color.b)};
    // Pixels are four bytes wide and the fourth is ignored, so alpha plays no part in the
    // comparison. The bound also ends the loop at once for an empty buffer.
    for (std::size_t p = 0; p + 3 < bitmap.pixels.size(); p += 4) {
        Rgb c{};
        for (int i = 0; i < 3; ++i)
            c[i] = ToLinear(bitmap.pixels[p + i] / 255.0f) * tint[i];
        face.pixels.push_back(c);
    }
    return face;
}

}  // namespace

TEST(ShippedLook, TileKindsDifferInShapeUnderEveryVision) {
    const auto kinds = PuzzleTest::Data().All<Scripts::Tile::TileConfig>();
    ASSERT_GE(kinds.size(), 6u);
    std::vector<Face> faces;
    std::set<std::string> ids;
    for (const auto* kind : kinds) {
        ASSERT_NE(kind->material, nullptr) << kind->id;
        ASSERT_FALSE(kind->material->texture.empty()) << kind->id << " has no face";
        EXPECT_TRUE(ids.insert(kind->id).second) << "two kinds named " << kind->id;
        faces.push_back(FaceOf(*kind));
        // The comparison below reads two faces with one index bounded by the first one's size, so
        // a face with fewer pixels would be read past its end.
        ASSERT_EQ(faces.back().pixels.size(), faces.front().pixels.size()) << kind->id;
    }
    // A pixel differs when its lightness does by this much; two kinds differ when such pixels make up
    // this share of the pixels that are ink (away from the face's ground) on either face.
    const float step = 0.15f;
    const float minShare = 0.15f;
    for (const Vision& vision : kVisions) {
        std::vector<std::vector<float>> light;
        std::vector<float> ground;
        for (const Face& face : faces) {
            std::vector<float> l;
            std::map<int, int> counts;
            for (const Rgb& c : face.pixels) {
                l.push_back(Lightness(vision.m, c));
                // Lightness is counted in bins of one hundredth: 0.534 falls in bin 53. The
                // fullest bin becomes the face's ground, and on a tie the darker one wins, since
                // max_element keeps the first maximum of an ordered map.
                ++counts[static_cast<int>(std::lround(l.back() * 100.0f))];
            }
            const auto most =
                std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            ground.push_back(static_cast<float>(most->first) / 100.0f);
            light.push_back(std::move(l));
        }
        for (std::size_t a = 0; a < faces.size(); ++a) {
            for (std::size_t b = a + 1; b < faces.size(); ++b) {
                int ink = 0;
                int differ = 0;
                for (std::size_t i = 0; i < light[a].size(); ++i) {
                    if (std::abs(light[a][i] - ground[a]) >= step ||
                        std::abs(light[b][i] - ground[b]) >= step)
                        ++ink;
                    if (std::abs(light[a][i] - light[b][i]) >= step)
                        ++differ;
                }
                // With 1000 ink pixels, at least 150 must differ. Two flat faces have no ink, so
                // the divisor is raised to 1: equal ones then score 0 and fail, while ones whose
                // lightness is a step apart pass.
                EXPECT_GE(static_cast<float>(differ) / static_cast<float>(std::max(ink, 1)), minShare)
                    << vision.name << ": " << faces[a].id << " and " << faces[b].id << " look alike";
            }
        }
    }
}

// How much of a cell of a W x H grid over the face (-0.5 to 0.5) the outline covers, 4 x 4 samples a cell.
std::vector<float> OutlineCover(const std::vector<Engine::Vector2>& outline, int width, int height) {
    std::vector<float> cover(static_cast<std::size_t>(width * height), 0.0f);
    for (int cy = 0; cy < height; ++cy)
        for (int cx = 0; cx < width; ++cx)
            for (int s = 0; s < 16; ++s) {
                const float x = -0.5f + (static_cast<float>(cx) + (static_cast<float>(s % 4) + 0.5f) / 4.0f) /
                                            static_cast<float>(width);
                const float y = -0.5f + (static_cast<float>(cy) + (static_cast<float>(s / 4) + 0.5f) / 4.0f) /
                                            static_cast<float>(height);
                bool inside = false;
                for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                    const Engine::Vector2 a = outline[i];
                    const Engine::Vector2 b = outline[j];
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                cover[static_cast<std::size_t>(cy * width + cx)] += inside ? 1.0f / 16.0f : 0.0f;
            }
    return cover;
}

// A far tile is drawn about 10 x 9 pixels, where its symbol is a smudge: its outline alone tells its
// kind, whatever the colours.
TEST(ShippedLook, TileKindsDifferInOutlineAtTheFarSize) {
    const auto kinds = PuzzleTest::Data().All<Scripts::Tile::TileConfig>();
    std::vector<std::vector<float>> covers;
    for (const auto* kind : kinds) {
        ASSERT_GE(kind->outline.size(), 3u) << kind->id << " has a square outline";
        covers.push_back(OutlineCover(kind->outline, 10, 9));
    }
    // Of the pixels either outline touches, this share at least is covered differently (in whole pixels).
    const float minShare = 0.2f;
    for (std::size_t a = 0; a < kinds.size(); ++a)
        for (std::size_t b = a + 1; b < kinds.size(); ++b) {
            float differ = 0.0f;
            float either = 0.0f;
            for (std::size_t i = 0; i < covers[a].size(); ++i) {
                differ += std::abs(covers[a][i] - covers[b][i]);
                either += std::max(covers[a][i], covers[b][i]);
            }
            EXPECT_GE(differ / either, minShare)
                << kinds[a]->id << " and " << kinds[b]->id << " have alike outlines: " << differ / either;
        }
}

TEST(ShippedLook, ThemesAreCompleteAndEveryTexturedMaterialHasItsPicture) {
    const auto themes = PuzzleTest::Data().All<Scripts::Themes::ThemeConfig>();
    EXPECT_GE(themes.size(), 6u);
    std::set<std::array<float, 3>> backgrounds;
    for (const auto* theme : themes) {
        EXPECT_NE(theme->ballMaterial, nullptr);
        EXPECT_NE(theme->environmentMaterial, nullptr);
        EXPECT_NE(theme->platformMaterial, nullptr);
        // The set drops repeated colours, so a shared background leaves it smaller than the list
        // of themes. The match is exact, component by component.
        backgrounds.insert({theme->cameraColor.r, theme->cameraColor.g, theme->cameraColor.b});
    }
    EXPECT_EQ(backgrounds.size(), themes.size()) << "two themes share a background";
    // The renderer draws a material whose picture is missing plain, with only a console line: catch it here.
    for (const auto* material : PuzzleTest::Data().All<Engine::Material>()) {
        if (material->texture.empty())
            continue;
        Engine::Bitmap bitmap;
        EXPECT_TRUE(Engine::Bitmap::Load(PuzzleTest::Data().PathOf(material->texture), bitmap))
            << material->texture;
    }
}
