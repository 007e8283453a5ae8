/*
 * Measures how well labels and tile symbols stand out from what is drawn behind them, under each
 * theme or palette colour, and adds an error for each one that falls short. CheckContrast builds
 * the scenes and templates in scratch worlds and passes their root objects to one LabelChecker,
 * which walks the trees. For a label it stacks the images behind it over the world's colours,
 * keeps the worst ratio as a Finding and lets Report compare that with the ratio needed. Tile
 * symbols are judged from the pixels of their textures instead.
 */
#include "ui/ui/ContrastCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ball_run/announcements/AnnouncementLabel.h"
#include "ball_run/score/ScoreConfig.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "puzzle/themes/ColourPaletteConfig.h"
#include "puzzle/themes/ThemedUIImageView.h"
#include "puzzle/themes/ThemedUITextView.h"
#include "shared/themes/ThemeConfig.h"
#include "shared/tile/TileConfig.h"

namespace Scripts::UI {

using Engine::Color;
using Engine::GameObject;

namespace {

// Decodes an sRGB channel to linear light, which the luminance weights need. The curve is far from
// straight: 0.5 becomes about 0.214.
float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is ignored, so a translucent colour
// must be blended with Over first.
float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// top drawn over bottom with top's alpha; the result is opaque when bottom is.
Color Over(const Color& bottom, const Color& top) {
    // Blends the stored channel values, not linear light: 1.0 at alpha 0.5 over 0.2 gives 0.6.
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {bottom.r + (top.r - bottom.r) * a, bottom.g + (top.g - bottom.g) * a,
            bottom.b + (top.b - bottom.b) * a, 1.0f};
}

std::string Ratio(float ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f:1", ratio);
    return text;
}

// The mean colour of a picture's visible pixels (white for none): a UI image shows its colour times
// its sprite, so a dark sprite darkens its tint.
class SpriteColours {
public:
    // Keeps a reference, so the database must outlive this object.
    explicit SpriteColours(const Engine::AssetDatabase& db) : _db(db) {}
    Color Of(const std::string& path) {
        // White is neutral when multiplied, so an image without a sprite keeps its own colour.
        if (path.empty())
            return Color::White();
        auto it = _cache.find(path);
        if (it != _cache.end())
            return it->second;
        Color mean = Color::White();
        Engine::Bitmap bitmap;
        // A picture that cannot be loaded stays white, and that result is cached too, so the load
        // is not tried again.
        if (Engine::Bitmap::Load(_db.PathOf(path), bitmap)) {
            double sum[3] = {0, 0, 0};
            double weight = 0;
            for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
                // Pixels are four bytes with alpha last. An alpha byte of 127 gives 0.498 and is
                // skipped, 128 gives 0.502 and counts in full, so faint edges do not shift the
                // mean.
                const double a = bitmap.pixels[i + 3] / 255.0;
                if (a < 0.5)
                    continue;
                for (int c = 0; c < 3; ++c)
                    sum[c] += bitmap.pixels[i + c] / 255.0;
                weight += 1;
            }
            // A picture with no visible pixel keeps white, which also avoids dividing by zero.
            if (weight > 0)
                mean = {static_cast<float>(sum[0] / weight), static_cast<float>(sum[1] / weight),
                        static_cast<float>(sum[2] / weight), 1.0f};
        }
        _cache.emplace(path, mean);
        return mean;
    }

private:
    const Engine::AssetDatabase& _db;
    std::map<std::string, Color> _cache;
};

// One picture drawn behind a label: the object that draws it and its colour under a theme.
struct Layer {
    const GameObject* object = nullptr;
    const Engine::Image* image = nullptr;
    // When set, the theme's uiColor replaces the image's own colour, alpha included.
    bool themed = false;
    Color tint = Color::White();  // sprite and button tint, multiplied into the colour
};

bool Stretches(const GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    if (!rect)
        return false;
    // The anchors must reach both corners of the parent. Only anchors are looked at, so offsets
    // that inset the object do not matter here.
    const Engine::Vector2 min = rect->anchorMin.get();
    const Engine::Vector2 max = rect->anchorMax.get();
    return min.x <= 0.0f && min.y <= 0.0f && max.x >= 1.0f && max.y >= 1.0f;
}

Layer LayerOf(const GameObject& object, SpriteColours& sprites) {
    Layer layer;
    layer.object = &object;
    layer.image = object.GetComponent<Engine::Image>();
    // An object without an image gives a layer whose image is null. Callers must drop it, because
    // LayerColour reads through that pointer.
    if (!layer.image)
        return layer;
    layer.themed = object.GetComponent<Themes::ThemedUIImageView>() != nullptr;
    layer.tint = sprites.Of(layer.image->sprite.path);
    // A button tints its target graphic, so its colour counts only when that is this image or when
    // no target is set. A button that tints some other graphic leaves this layer alone.
    if (const auto* button = object.GetComponent<Engine::Button>())
        if (!button->targetGraphic || button->targetGraphic == layer.image)
            layer.tint = layer.tint * button->normalColor;
    return layer;
}

// The pictures drawn behind a label, bottom first: each ancestor's own image and, below the next
// object on the way down, the earlier siblings that fill their parent (a badge's backing disc).
std::vector<Layer> LayersBehind(const GameObject& label, SpriteColours& sprites) {
    // Collected from the label upwards and then reversed. For a root holding a panel holding the
    // label the chain is root, panel, label. With the label at the end, chain[i + 1] exists for
    // each ancestor the loop visits and marks where its children stop being behind.
    std::vector<const GameObject*> chain;
    for (const Engine::Transform* t = label.transform().parent(); t; t = t->parent())
        chain.push_back(&t->gameObject());
    std::reverse(chain.begin(), chain.end());
    chain.push_back(&label);
    std::vector<Layer> layers;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const GameObject& parent = *chain[i];
        Layer own = LayerOf(parent, sprites);
        if (own.image)
            layers.push_back(own);
        for (const Engine::Transform* sibling : parent.transform().children()) {
            const GameObject& s = sibling->gameObject();
            if (&s == chain[i + 1])
                break;
            // Only siblings are tested for being active. Ancestors are not, so the labels of a
            // window that starts hidden are still measured against that window's images.
            if (!s.activeSelf() || !Stretches(s))
                continue;
            // Only the sibling's own image counts; pictures among its children are not looked at.
            Layer under = LayerOf(s, sprites);
            if (under.image)
                layers.push_back(under);
        }
    }
    return layers;
}

Color LayerColour(const Layer& layer, const Themes::ThemeConfig& theme) {
    // The image must not be null; LayersBehind lets only such layers through.
    const Color base = layer.themed ? theme.uiColor : layer.image->color;
    return base * layer.tint;
}

// What shows through where nothing fixed is drawn: the tube's wall and, far off, the background.
std::vector<Color> WorldBehind(const Themes::ThemeConfig& theme) {
    std::vector<Color> out{theme.cameraColor};
    if (theme.environmentMaterial)
        out.push_back(theme.environmentMaterial->color);
    // Blending starts from these colours, so they have to be opaque.
    for (Color& c : out)
        c.a = 1.0f;
    return out;
}

struct Finding {
    // The highest ratio there is: white on black gives 1.05 / 0.05. With no themes to try it stays
    // at 21, and nothing is reported.
    float ratio = 21.0f;
    std::string theme;
    std::string behind;
    float highest = 0.0f;  // the best ratio seen: equal to the lowest when no theme changes it
};

// Keeps the lowest ratio found for one label.
void Keep(Finding& worst, float ratio, const std::string& theme, const std::string& behind) {
    worst.highest = std::max(worst.highest, ratio);
    if (ratio < worst.ratio) {
        worst.ratio = ratio;
        worst.theme = theme;
        worst.behind = behind;
    }
}

// One checker serves the whole run, so sprite means are worked out once and the theme and score
// lists are fetched once.
class LabelChecker {
public:
    LabelChecker(Engine::AssetDatabase& db, Engine::DataErrors& errors)
        : _sprites(db),
          _errors(errors),
          _themes(db.All<Themes::ThemeConfig>()),
          _scores(db.All<Score::ScoreConfig>()) {
        // Keep replaces the worst case only for a strictly lower ratio, so among equal ratios the
        // first theme by name is the one reported. Sorting keeps that choice independent of the
        // database's order.
        std::sort(_themes.begin(), _themes.end(),
                  [](const auto* a, const auto* b) { return a->name() < b->name(); });
    }

    void CheckTree(const std::string& file, const GameObject& root) { CheckObject(file, root); }

private:
    void CheckObject(const std::string& file, const GameObject& object) {
        if (const auto* text = object.GetComponent<Engine::Text>())
            CheckText(file, object, *text);
        if (const auto* mesh = object.GetComponent<Engine::TextMesh>())
            CheckTextMesh(file, object, *mesh);
        // Children are visited whether active or not, so labels that start hidden are checked as
        // well.
        for (const Engine::Transform* child : object.transform().children())
            CheckObject(file, child->gameObject());
    }

    void CheckText(const std::string& file, const GameObject& object, const Engine::Text& text) {
        const std::vector<Layer> layers = LayersBehind(object, _sprites);
        const bool themedText = object.GetComponent<Themes::ThemedUITextView>() != nullptr;
        // A ring's "+1" takes the score's colour times the theme's, given when it is spawned.
        if (object.GetComponent<Announcements::AnnouncementLabel>()) {
            // Each score config is checked and reported under its own file, since the colour is
            // set there. The label's own colour plays no part, as spawning replaces it.
            for (const Score::ScoreConfig* score : _scores)
                CheckColours(score->path(),
                             "announcementColor (drawn by " + file + ": " + object.Path() + ")", text, layers,
                             [&](const Themes::ThemeConfig& theme) {
                                 return score->announcementColor * theme.uiColor;
                             });
            return;
        }
        // A themed label shows the theme's UI colour: that is the field to change.
        CheckColours(
            file, object.Path() + (themedText ? ".ThemedUITextView (the theme's uiColor)" : ".Text.color"),
            text, layers,
            [&](const Themes::ThemeConfig& theme) { return themedText ? theme.uiColor : text.color; });
    }

    template <class Foreground>
    void CheckColours(const std::string& file, const std::string& field, const Engine::Text& text,
                      const std::vector<Layer>& layers, Foreground foreground) {
        // A shadow of at least half strength sits right behind the glyphs' edges.
        const bool shadowed = text.shadowColor.a >= 0.5f;
        // Best fit can shrink the text, so the smallest size it may reach decides: fontSize 40
        // with minFontSize 14 is judged as 14. A size of exactly kLargeTextSize still needs the
        // small-text ratio.
        const float smallest = text.bestFit ? std::min(text.fontSize, text.minFontSize) : text.fontSize;
        const float needed = smallest > kLargeTextSize ? kLargeTextContrast : kSmallTextContrast;
        Finding worst;
        for (const Themes::ThemeConfig* theme : _themes) {
            for (const Color& world : WorldBehind(*theme)) {
                Color behind = world;
                float cover = 0.0f;  // how much of the world the layers hide, 0..1
                std::string what = "the tube and background";
                for (const Layer& layer : layers) {
                    const Color c = LayerColour(layer, *theme);
                    behind = Over(behind, c);
                    // Each layer hides its share of what still showed: alphas 0.5 and 0.8 give 0.5
                    // + 0.5 * 0.8 = 0.9, so a tenth of the world still shows through.
                    cover = cover + (1.0f - cover) * std::clamp(c.a, 0.0f, 1.0f);
                    what = layer.object->Path();
                }
                // The shadow becomes part of the backdrop only where the world shows through. On a
                // solid panel the text is measured against the panel alone.
                if (cover < 0.99f && shadowed) {
                    behind = Over(behind, text.shadowColor);
                    what = "its shadow";
                }
                const Color fg = foreground(*theme);
                // Text can be translucent too, so it is blended over its backdrop before the
                // comparison. Fully transparent text comes out at a ratio of 1.
                const float ratio = ContrastRatio(Over(behind, fg), behind);
                Keep(worst, ratio, theme->name(), what);
                if (cover >= 0.99f)
                    break;  // the world does not show through: one backdrop per theme
            }
        }
        Report(file, field, worst, needed, smallest);
    }

    void CheckTextMesh(const std::string& file, const GameObject& object, const Engine::TextMesh& mesh) {
        // A plate drawn with the label (its own renderer or a child's) is what it reads against.
        const Engine::Material* plate = nullptr;
        std::string plateName;
        // The object's own renderer comes first. If it is missing or has no material, plate stays
        // null and the children are tried in order until one supplies a material.
        if (const auto* own = object.GetComponent<Engine::MeshRenderer>())
            plate = own->material, plateName = object.Path();
        for (const Engine::Transform* child : object.transform().children()) {
            if (plate)
                break;
            if (const auto* r = child->gameObject().GetComponent<Engine::MeshRenderer>())
                plate = r->material, plateName = child->gameObject().Path();
        }
        // A patterned plate (a checker, a soft disc) has no one colour to read against.
        if (plate && plate->pattern != Engine::MaterialPattern::None)
            plate = nullptr;
        Finding worst;
        for (const Themes::ThemeConfig* theme : _themes) {
            std::vector<Color> backs = WorldBehind(*theme);
            // Each entry is one possible backdrop. A translucent plate lets some of it through, so
            // the plate is blended over each one separately.
            for (Color& back : backs) {
                if (plate)
                    back = Over(back, plate->color);
                Keep(worst, ContrastRatio(Over(back, mesh.color), back), theme->name(),
                     plate ? plateName : "the tube and background");
            }
        }
        // 3D labels are read from afar while moving: they need the small-text ratio.
        Report(file, object.Path() + ".TextMesh.color", worst, kSmallTextContrast, 0.0f);
    }

    void Report(const std::string& file, const std::string& field, const Finding& worst, float needed,
                float size) {
        // A ratio exactly at the limit passes.
        if (worst.ratio >= needed)
            return;
        std::string problem = "contrast " + Ratio(worst.ratio) + " against " + worst.behind;
        // The theme is named only when the choice of theme matters. Ratios are printed with two
        // decimals, so a spread of up to 0.005 is treated as none.
        if (worst.highest - worst.ratio > 0.005f)
            problem += " under theme " + worst.theme;
        problem += "; needs " + Ratio(needed);
        // CheckTextMesh passes 0, because a 3D label has no pixel size to mention.
        if (size > 0.0f)
            problem += " (text of " + std::to_string(static_cast<int>(size)) + " px)";
        _errors.Add(file, field, problem);
    }

    SpriteColours _sprites;
    Engine::DataErrors& _errors;
    std::vector<Themes::ThemeConfig*> _themes;
    std::vector<Score::ScoreConfig*> _scores;
};

// The ink of a tile's face against its ground, both tinted by the tile's colour: the face's most
// common colour is the ground, its darkest visible colour the symbol.
void CheckTileSymbols(Engine::AssetDatabase& db, Engine::DataErrors& errors) {
    std::vector<Tile::TileConfig*> tiles = db.All<Tile::TileConfig>();
    // Sorted by name so that errors come out in the same order whatever order the database
    // returns.
    std::sort(tiles.begin(), tiles.end(), [](const auto* a, const auto* b) { return a->name() < b->name(); });
    for (const Tile::TileConfig* tile : tiles) {
        const Engine::Material* material = tile->material;
        if (!material || material->texture.empty())
            continue;
        Engine::Bitmap face;
        if (!Engine::Bitmap::Load(db.PathOf(material->texture), face))
            continue;  // reported by the file check
        // The tile's own colour, and any palette's in its place.
        std::vector<std::pair<Color, const Engine::Asset*>> tints{{material->color, material}};
        // A palette can give this material another colour. Each such colour becomes a check of its
        // own, and an error names the palette instead of the material.
        for (const Themes::ColourPaletteConfig* palette : db.All<Themes::ColourPaletteConfig>())
            for (const Themes::PaletteColour& entry : palette->colours)
                if (entry.material == material)
                    tints.emplace_back(entry.color, palette);
        // The pixels are scanned again for each tint, because the tint decides which colour is
        // darkest: under pure red, a bright green pixel turns black.
        for (const auto& [tint, owner] : tints) {
            std::map<unsigned, int> counts;
            Color ink = Color::White();
            // Above any possible luminance, so the first visible pixel always becomes the ink.
            float inkLuminance = 2.0f;
            for (std::size_t i = 0; i + 3 < face.pixels.size(); i += 4) {
                if (face.pixels[i + 3] < 128)
                    continue;
                // Packs the three channels into one number for counting: 255, 128, 0 becomes
                // 0xFF8000. The channel lambda below unpacks it again with shifts of 16, 8 and 0.
                const unsigned key = static_cast<unsigned>(face.pixels[i]) << 16 |
                                     static_cast<unsigned>(face.pixels[i + 1]) << 8 | face.pixels[i + 2];
                ++counts[key];
                const Color c{face.pixels[i] / 255.0f, face.pixels[i + 1] / 255.0f,
                              face.pixels[i + 2] / 255.0f};
                const float l = Luminance(c * tint);
                if (l < inkLuminance)
                    inkLuminance = l, ink = c;
            }
            // A face with no visible pixel has no ground colour, and max_element would return
            // end().
            if (counts.empty())
                continue;
            // When two colours are equally common, the one with the lower packed value wins, since
            // the map is ordered by key.
            const auto most =
                std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            const auto channel = [&](int shift) {
                return static_cast<float>(most->first >> shift & 255u) / 255.0f;
            };
            const Color ground{channel(16), channel(8), channel(0)};
            // A face of a single colour has the same ink and ground, which gives a ratio of 1.
            const float ratio = ContrastRatio(ground * tint, ink * tint);
            if (ratio < kLargeTextContrast)
                errors.Add(owner->path(), owner == material ? "color" : "colours",
                           "the symbol of tile " + tile->name() + " shows at " + Ratio(ratio) +
                               " against its tile; needs " + Ratio(kLargeTextContrast));
        }
    }
}

}  // namespace

// The order of the arguments does not matter. Adding 0.05 avoids a division by zero for black and
// limits the result to the range from 1 for equal luminance to 21. Both colours must already be
// opaque.
float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void CheckContrast(Engine::AssetDatabase& db, Engine::DataErrors& errors) {
    LabelChecker checker(db, errors);
    // Takes the errors raised while building, which are not copied to the caller's list, so one
    // problem does not appear twice.
    Engine::DataErrors alreadyReported;  // by the tree check
    for (const std::string& scene : db.buildList()) {
        // A new world for each scene keeps the objects of one scene out of the next scene's check.
        Engine::World scratch;
        scratch.SetSceneBuilder(&db);
        if (!db.BuildForCheck(scratch, scene, alreadyReported))
            continue;
        const std::string file = db.SceneFileOf(scene);
        // Only roots are passed on, because CheckTree descends by itself; starting from children
        // as well would report their labels more than once.
        for (const auto& object : scratch.objects())
            if (!object->transform().parent())
                checker.CheckTree(file, *object);
        scratch.Clear();
    }
    for (const std::string& name : db.TemplateNames()) {
        Engine::World scratch;
        scratch.SetSceneBuilder(&db);
        // A template that cannot be built gives null and is skipped, but its world is still
        // cleared.
        if (GameObject* root = db.BuildTemplateForCheck(scratch, name, alreadyReported))
            checker.CheckTree(db.TemplateFileOf(name), *root);
        scratch.Clear();
    }
    CheckTileSymbols(db, errors);
}

}  // namespace Scripts::UI
