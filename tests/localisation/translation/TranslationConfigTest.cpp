/*
 * Checks how a semicolon-separated translation table is validated and read. OnLoaded passes each
 * problem to a callback as a field name and a message, and the refused tables are run through it
 * as parameterised cases. The later tests read languages and texts directly, without calling
 * OnLoaded first, so they also show what the getters return for a table that was not validated.
 */
#include "localisation/translation/TranslationConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Scripts::Translation {
namespace {

struct BrokenTable {
    const char* name;
    std::string text;
    std::string expected;  // the start of the reported problem
};

class TranslationTableRefused : public ::testing::TestWithParam<BrokenTable> {};

// Each broken table must give exactly one problem. The count is asserted, not just expected,
// because errors[0] is read straight after.
TEST_P(TranslationTableRefused, NamesTheLineAndTheProblem) {
    TranslationConfig config;
    config.translationCSV.path = "localisation/T.csv";
    config.translationCSV.text = GetParam().text;
    std::vector<std::string> errors;
    config.OnLoaded([&](const std::string& field, const std::string& problem) {
        errors.push_back(field + ": " + problem);
    });
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The expected
    // text may therefore leave out the end of a message.
    EXPECT_EQ(errors[0].rfind("translationCSV: localisation/T.csv " + GetParam().expected, 0), 0u)
        << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TranslationTableRefused,
    ::testing::Values(
        BrokenTable{"BlankLineInside", "KEY;en-us\nA;a\n\nB;b", "line 3: blank line"},
        BrokenTable{"LineBreakAfterTheLastEntry", "KEY;en-us\nA;a\n", "line 3: blank line"},
        BrokenTable{"ShortLine", "KEY;en-us;de-de\nA;a;x\nB;b", "line 3: \"B\" has 2 fields, expected 3"},
        BrokenTable{"RepeatedCode", "KEY;en-us\nA;a\nB;b\nA;c",
                    "line 4: translation code \"A\" appears twice"},
        BrokenTable{"RepeatedLanguage", "KEY;en-us;en-us\nA;a;b",
                    "line 1: language code \"en-us\" appears twice"},
        BrokenTable{"NoFallbackColumn", "KEY;de-de;fr-fr\nA;a;b", "line 1: expected a \"en-us\" column"},
        BrokenTable{"NoLanguages", "KEY", "line 1: expected a header"},
        BrokenTable{"EntryWithoutCode", "KEY;en-us\n;a", "line 2: expected a translation code"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// "B;" passes because it has two fields, the second one empty. Fields beyond the header's columns
// are accepted, while too few are refused.
TEST(TranslationConfig, SoundTablesPassIncludingCrLfAndExtraFields) {
    for (const std::string text : {"KEY;en-us\r\nA;a\r\nB;", "KEY;en-us\nA;a;ignored"}) {
        TranslationConfig config;
        config.translationCSV.text = text;
        int errors = 0;
        config.OnLoaded([&](const std::string&, const std::string&) { ++errors; });
        EXPECT_EQ(errors, 0) << text;
    }
}

// A device language listed for a column the table lacks is refused with its place in the list.
TEST(TranslationConfig, AListedLanguageTheTableLacksIsADataError) {
    TranslationConfig config;
    config.translationCSV.path = "localisation/T.csv";
    config.translationCSV.text = "KEY;en-us;de-de\nA;a;b";
    // German matches a column and French does not, so the single error names index 1, counted from
    // zero.
    config.expectedLanguages = {{SystemLanguage::German, "de-de"}, {SystemLanguage::French, "fr-fr"}};
    std::vector<std::string> errors;
    config.OnLoaded([&](const std::string& field, const std::string& problem) {
        errors.push_back(field + ": " + problem);
    });
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "expectedLanguages[1].code: \"fr-fr\" is not a language column of localisation/T.csv"}));
}

TEST(TranslationConfig, BuildsOneMapPerColumnAndFallsBackToEnglish) {
    TranslationConfig config;
    config.translationCSV.text = "KEY;en-us;fr-fr\r\nPLAY;Play;Jouer\r\nEMPTY;;";
    EXPECT_EQ(config.GetSupportedLanguages(), (std::vector<std::string>{"en-us", "fr-fr"}));
    EXPECT_EQ(config.GetLanguageData("fr-fr").at("PLAY"), "Jouer");
    EXPECT_EQ(config.GetLanguageData("en-us").at("PLAY"), "Play");
    // No carriage return is left on the last column.
    EXPECT_EQ(config.GetLanguageData("fr-fr").at("EMPTY"), "");
    // An unknown language gets the English map, not an empty one; at() would throw if "PLAY" were
    // absent.
    EXPECT_EQ(config.GetLanguageData("xx-xx").at("PLAY"), "Play");
}

// OnLoaded would refuse a two-field row under a three-field header. Read without that check, the
// code is still in the German map with an empty text, so at() finds it.
TEST(TranslationConfig, UncheckedShortRowsReadAsEmptyTexts) {
    TranslationConfig config;
    config.translationCSV.text = "KEY;en-us;de-de\nA;a";
    EXPECT_EQ(config.GetLanguageData("de-de").at("A"), "");
}

}  // namespace
}  // namespace Scripts::Translation
