#pragma once

#include <string>

namespace Engine {
class AssetDatabase;
class DataErrors;
class Font;
}  // namespace Engine

namespace Scripts::Translation {

// Every text the game ships (each cell of each translation table, in every language, and the texts
// written into scenes and templates) laid out with the font file the game draws with, as the
// renderer lays it out: a character the font has no glyph for (it would draw as a box) is a data
// error naming the file, the text's key and its language.
void CheckTextGlyphs(const Engine::AssetDatabase& db, Engine::DataErrors& errors);

// The same for one text: empty when the font draws every character of it, else what is missing.
std::string MissingGlyphs(Engine::Font& font, const std::string& text);

}  // namespace Scripts::Translation
