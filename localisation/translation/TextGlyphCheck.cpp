/*
 * Finds characters the font cannot draw, in two passes that share one loaded font. The first goes
 * through the cells of each translation table; the second reads the JSON files lying directly in
 * the scenes and templates folders and gathers the texts of their components. Both hand each text
 * to LayOut, which takes the list of gaps from MissingGlyphs and then runs the font's own layout.
 * A text with gaps becomes one data error that lists its missing code points. When the font does
 * not load, neither pass runs.
 */
#include "localisation/translation/TextGlyphCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "localisation/translation/TranslationConfig.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Utf8.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphQuad.h"

namespace Scripts::Translation {

namespace {

// The size texts are laid out at: the glyphs baked are the ones the renderer would bake.
constexpr float kLayoutSize = 48.0f;

// Empty parts are kept, so a cell's index stays its column number: "KEY;;Hallo" gives "KEY", ""
// and "Hallo". An empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// Lays the text out (baking every glyph) and names what is missing.
std::string LayOut(Engine::Font& font, const std::string& text) {
    std::string missing = MissingGlyphs(font, text);
    std::vector<Engine::GlyphQuad> quads;
    // The quads are local and dropped on return; the answer comes from MissingGlyphs alone.
    font.Layout(text, kLayoutSize, Engine::ScreenRect{0, 0, 1080, 1920}, Engine::TextAlignH::Center,
                Engine::TextAlignV::Middle, true, quads);
    return missing;
}

// Every "text" of a Text or TextMesh component below a scene or template object.
void CollectTexts(const nlohmann::json& object, const std::string& path,
                  std::vector<std::pair<std::string, std::string>>& out) {
    if (!object.is_object())
        return;
    // A root starts with an empty path and so gets no leading slash: "Label" below "Canvas"
    // becomes "Canvas/Label". An object without a name shows as "?".
    const std::string here = path + (path.empty() ? "" : "/") + object.value("name", std::string("?"));
    if (const auto components = object.find("components");
        components != object.end() && components->is_array())
        for (const auto& component : *components) {
            if (!component.is_object())
                continue;
            const std::string type = component.value("$type", std::string());
            const auto text = component.find("text");
            // The test against end must stand before is_string, since a component without a "text"
            // key leaves an iterator that must not be followed.
            if ((type == "Text" || type == "TextMesh") && text != component.end() && text->is_string())
                out.emplace_back(here, text->get<std::string>());
        }
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            CollectTexts(child, here, out);
}

}  // namespace

std::string MissingGlyphs(Engine::Font& font, const std::string& text) {
    std::string missing;
    // The loop has no step of its own: Decode moves i past the character it reads.
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = Engine::Utf8::Decode(text, i);
        // Control characters and spaces draw nothing of their own.
        if (cp < 0x21 || cp == 0x7f || cp == 0xa0 || (cp >= 0x2000 && cp <= 0x200b) || cp == 0x3000)
            continue;
        if (!font.HasGlyph(static_cast<std::uint32_t>(cp))) {
            char name[16];
            // At least four hex digits are written, so 0xE9 becomes "U+00E9". Even eight digits
            // need only 11 bytes with the terminator, within the 16 of the buffer.
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
            if (missing.find(name) == std::string::npos)
                missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
    }
    return missing;
}

void CheckTextGlyphs(const Engine::AssetDatabase& db, Engine::DataErrors& errors) {
    const std::string fontFile = Engine::Font::kShippedFile;
    Engine::Font font;
    // A font that does not load is reported by the file check.
    if (!font.LoadFile(db.PathOf(fontFile)))
        return;
    for (TranslationConfig* config : db.All<TranslationConfig>()) {
        const std::vector<std::string> lines = Split(config->translationCSV.text, '\n');
        if (lines.empty())
            continue;
        const std::vector<std::string> header = Split(lines[0], ';');
        for (std::size_t n = 1; n < lines.size(); ++n) {
            std::string line = lines[n];
            // With CRLF line ends the split at the line feed leaves a carriage return on the row;
            // it is cut before the last cell is taken.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::vector<std::string> cells = Split(line, ';');
            // Cell 0 is the key, which only names the error and is not laid out. The second bound
            // keeps header[i] in range when a row has more cells than the header; a shorter row
            // ends at its own last cell.
            for (std::size_t i = 1; i < cells.size() && i < header.size(); ++i) {
                const std::string missing = LayOut(font, cells[i]);
                if (!missing.empty())
                    errors.Add(config->translationCSV.path, cells[0] + " (" + header[i] + ")",
                               "the font " + fontFile + " has no glyph for " + missing);
            }
        }
    }
    // Texts written into scenes and templates are drawn as they stand.
    for (const char* folder : {"scenes", "templates"}) {
        std::error_code error;
        // Given an error code, the iterator of a folder that cannot be opened equals the end, so
        // the loop runs zero times instead of throwing.
        for (const auto& item : std::filesystem::directory_iterator(db.PathOf(folder), error)) {
            if (item.path().extension() != ".json")
                continue;
            std::ifstream in(item.path());
            std::stringstream text;
            text << in.rdbuf();
            // With exceptions off, malformed text gives a discarded value. That is no object, so
            // CollectTexts returns at once and the file adds no texts.
            const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
            std::vector<std::pair<std::string, std::string>> texts;
            // A file with an "objects" array has several roots, each walked from an empty path;
            // without one, the whole document is walked as a single root.
            if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array())
                for (const auto& object : doc["objects"])
                    CollectTexts(object, "", texts);
            else
                CollectTexts(doc, "", texts);
            const std::string file = std::string(folder) + "/" + item.path().filename().string();
            for (const auto& [path, shown] : texts) {
                const std::string missing = LayOut(font, shown);
                if (!missing.empty())
                    errors.Add(file, path + ".text", "the font " + fontFile + " has no glyph for " + missing);
            }
        }
    }
}

}  // namespace Scripts::Translation
