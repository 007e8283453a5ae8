#include "localisation/translation/TranslationConfig.h"

#include <algorithm>
#include <set>

#include "platform/core/Utf8.h"

namespace Scripts::Translation {

namespace {

const char* const kFallbackLanguage = "en-us";
// The longest text a cell may hold: a few lines of a card, with room to spare.
constexpr std::size_t kMaxTextBytes = 1024;

// Lines cut at each line feed, one carriage return at the end of a line removed.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        // Text ending in a line feed yields a final empty line, which FindFormatError reports.
        // Empty text still yields one line, so callers can read lines[0] without a size check.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Quoting is not understood, so a text cannot contain a semicolon. Empty fields are kept: "A;;B"
// gives "A", "" and "B".
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto end = line.find(';', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fields;
}

}  // namespace

std::optional<std::string> TranslationConfig::FindFormatError(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<std::string> header = SplitFields(lines[0]);
    if (header.size() < 2)
        return "line 1: expected a header with at least one language code after the key column";
    std::set<std::string> languages;
    for (std::size_t i = 1; i < header.size(); ++i) {
        if (header[i].empty())
            return "line 1: language column " + std::to_string(i) + " has no code";
        if (!languages.insert(header[i]).second)
            return "line 1: language code \"" + header[i] + "\" appears twice";
    }
    if (!languages.count(kFallbackLanguage))
        return std::string("line 1: expected a \"") + kFallbackLanguage + "\" column (the fallback language)";
    std::set<std::string> codes;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        if (lines[n].empty())
            return where + (n + 1 == lines.size()
                                ? "blank line (the table must end right after its last entry)"
                                : "blank line");
        const std::vector<std::string> fields = SplitFields(lines[n]);
        if (fields[0].empty())
            return where + "expected a translation code in the first field";
        if (fields.size() < header.size())
            return where + "\"" + fields[0] + "\" has " + std::to_string(fields.size()) +
                   " fields, expected " + std::to_string(header.size());
        if (!codes.insert(fields[0]).second)
            return where + "translation code \"" + fields[0] + "\" appears twice";
        // Every text is drawn and traced: it must be text, and of a length a label can hold.
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string cell = (i == 0 ? "the code" : "\"" + fields[0] + "\" in " + header[i]);
            const std::size_t bad = Engine::Utf8::FindMalformed(fields[i]);
            if (bad != std::string::npos)
                return where + cell + " is not valid UTF-8 (byte " + std::to_string(bad + 1) + ")";
            if (fields[i].size() > kMaxTextBytes)
                return where + cell + " is " + std::to_string(fields[i].size()) +
                       " bytes long; a text holds at most " + std::to_string(kMaxTextBytes);
        }
    }
    return std::nullopt;
}

void TranslationConfig::OnLoaded(const ErrorSink& error) {
    const auto problem = FindFormatError(translationCSV.text);
    if (problem)
        error("translationCSV", translationCSV.path + " " + *problem);
    for (std::size_t i = 0; i < expectedLanguages.size(); ++i) {
        const std::string field = "expectedLanguages[" + std::to_string(i) + "].code";
        const std::string& code = expectedLanguages[i].code;
        if (code.empty()) {
            error(field, "expected a language code");
            continue;
        }
        // A device language listed here but missing from the table would start the game in a
        // language the buttons cannot step from.
        if (problem)
            continue;
        // This call builds the database, which is why it is reached only for a table that passed
        // the format check.
        const std::vector<std::string>& languages = GetSupportedLanguages();
        if (std::find(languages.begin(), languages.end(), code) == languages.end())
            error(field, "\"" + code + "\" is not a language column of " + translationCSV.path);
    }
}

void TranslationConfig::InitializeLanguageDatabase() {
    // An engaged optional is what marks the database as built, even when the table turns out to
    // have no languages.
    _languageDatabase.emplace();
    _supportedLanguages.clear();
    const std::vector<std::string> lines = SplitLines(translationCSV.text);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines)
        rows.push_back(SplitFields(line));
    const std::vector<std::string>& header = rows[0];
    // Turns rows into columns: with "key;en-us;de" and "HELLO;Hi;Hallo", i = 1 collects HELLO=Hi
    // for "en-us" and i = 2 collects HELLO=Hallo for "de".
    for (std::size_t i = 1; i < header.size(); ++i) {
        LanguageData data;
        for (std::size_t n = 1; n < rows.size(); ++n) {
            // Checked data never has short rows; unchecked text must still not read past a row.
            const std::vector<std::string>& row = rows[n];
            // emplace keeps the first row when a translation code repeats.
            data.emplace(row[0], i < row.size() ? row[i] : std::string());
        }
        _languageDatabase->emplace(header[i], std::move(data));
        _supportedLanguages.push_back(header[i]);
    }
}

// The returned reference stays valid while the database stands, because map nodes do not move when
// others are added; TranslationService keeps a pointer to it. The fallback may insert an empty
// map, but never adds to the supported languages.
const TranslationConfig::LanguageData& TranslationConfig::GetLanguageData(const std::string& languageKey) {
    if (!_languageDatabase)
        InitializeLanguageDatabase();
    if (auto it = _languageDatabase->find(languageKey); it != _languageDatabase->end())
        return it->second;
    // A table without the fallback column is refused when data is checked; an empty map keeps
    // unchecked data from crashing (every code then shows as itself).
    return (*_languageDatabase)[kFallbackLanguage];
}

const std::vector<std::string>& TranslationConfig::GetSupportedLanguages() {
    if (!_languageDatabase)
        InitializeLanguageDatabase();
    return _supportedLanguages;
}

}  // namespace Scripts::Translation
