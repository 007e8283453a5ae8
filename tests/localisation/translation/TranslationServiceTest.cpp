/*
 * Checks how TranslationService picks its start language, steps through the table's columns and
 * stores the result. Each test gets its service from Make, which installs a device language,
 * subscribes a recorder and then constructs the service on the shared config. Preferences live in
 * an in-memory store, so a test sets or deletes "LANG" before Make to steer the choice and reads
 * it back afterwards. The raised list shows which changes were announced, and in what order.
 */
#include "localisation/translation/TranslationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/app/HeadlessApplication.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Device.h"

namespace Scripts::Translation {
namespace {

using Engine::PlayerPrefs;

class TranslationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store must be in place before Make, since Construct works with "LANG" through
        // PlayerPrefs.
        PlayerPrefs::SetStore(&store);
        // Column order is the stepping order: en-us, de-de, ru-ru. ONLY_EN has empty German and
        // Russian fields, which differs from a code that is absent.
        config.translationCSV.text = "KEY;en-us;de-de;ru-ru\r\nPLAY;Play;Spielen;Играть\r\nONLY_EN;Hi;;";
        config.expectedLanguages = {{SystemLanguage::German, "de-de"}, {SystemLanguage::Russian, "ru-ru"}};
    }
    void TearDown() override {
        // Device and PlayerPrefs are global and hold pointers to fixture members, so both are
        // reset before those members are destroyed.
        Engine::Device::Set(nullptr, nullptr, nullptr);
        PlayerPrefs::SetStore(nullptr);
    }
    // A service constructed on a device of the given language, recording every change it raises.
    TranslationService& Make(const std::string& deviceLanguage) {
        app = std::make_unique<Engine::HeadlessApplication>(deviceLanguage);
        Engine::Device::Set(app.get(), nullptr, nullptr);
        service = std::make_unique<TranslationService>();
        // Subscribed before Construct, so a change raised while constructing would be recorded
        // too. Tests that compare the list clear it after Make.
        connections.Add(service->OnLanguageChanged(),
                        [this](const std::string& code) { raised.push_back(code); });
        service->Construct(config);
        return *service;
    }

    Engine::SqlitePrefsStore store{":memory:"};
    TranslationConfig config;
    std::unique_ptr<Engine::HeadlessApplication> app;
    std::unique_ptr<TranslationService> service;
    std::vector<std::string> raised;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(TranslationServiceTest, StartLanguageIsTheStoredOneThenTheDevicesThenEnglish) {
    struct Case {
        const char* stored;
        const char* device;
        const char* expected;
        const char* play;
    };
    const Case cases[] = {
        {nullptr, "de-at", "de-de", "Spielen"},  // any German device takes the German column
        {nullptr, "ru-ru", "ru-ru", "Играть"},
        {nullptr, "ja-jp", "en-us", "Play"},  // no entry names Japanese
        {"ru-ru", "de-de", "ru-ru", "Играть"},
        {"fr-fr", "de-de", "de-de", "Spielen"},  // a stored code the table lacks is passed over
        {"fr-fr", "ja-jp", "en-us", "Play"},
    };
    for (const Case& c : cases) {
        // Each round leaves its chosen language in "LANG", so without this delete the next case
        // would start from the previous result.
        PlayerPrefs::DeleteKey("LANG");
        if (c.stored)
            PlayerPrefs::SetString("LANG", c.stored);
        TranslationService& s = Make(c.device);
        EXPECT_EQ(s.CurrentLanguageId(), c.expected) << c.device;
        EXPECT_EQ(s.GetTranslatedString("PLAY"), c.play) << c.device;
        // The choice is written back even when it is a fallback: stored "fr-fr" on a Japanese
        // device ends up as "en-us".
        EXPECT_EQ(PlayerPrefs::GetString("LANG"), c.expected) << c.device;
    }
}

TEST_F(TranslationServiceTest, NextAndPreviousWrapRaiseAndStore) {
    TranslationService& s = Make("en-us");
    raised.clear();
    // From en-us, three steps forward give de-de, ru-ru and, by wrapping, en-us. One step back
    // from the first column then wraps to ru-ru, the last.
    s.ChangeLanguageToNext();
    EXPECT_EQ(s.GetTranslatedString("PLAY"), "Spielen");
    s.ChangeLanguageToNext();
    s.ChangeLanguageToNext();
    EXPECT_EQ(s.CurrentLanguageId(), "en-us");
    s.ChangeLanguageToPrevious();
    EXPECT_EQ(s.CurrentLanguageId(), "ru-ru");
    EXPECT_EQ(raised, (std::vector<std::string>{"de-de", "ru-ru", "en-us", "ru-ru"}));
    EXPECT_EQ(PlayerPrefs::GetString("LANG"), "ru-ru");
}

TEST_F(TranslationServiceTest, MissingCodesShowThemselvesAndEmptyTextsStayEmpty) {
    TranslationService& s = Make("de-de");
    EXPECT_EQ(s.GetTranslatedString("NOT_THERE"), "NOT_THERE");
    // An empty field counts as a translation: neither the code nor the English "Hi" replaces it.
    EXPECT_EQ(s.GetTranslatedString("ONLY_EN"), "");
}

// A stored or listed language the table lacks used to leave the buttons with nowhere to step from.
TEST_F(TranslationServiceTest, ALanguageTheTableLacksNeverLocksTheButtons) {
    struct Case {
        const char* name;
        const char* stored;
        const char* device;
    };
    const Case cases[] = {
        {"stored code the table lacks", "fr-fr", "en-us"},
        {"listed code the table lacks", nullptr, "fr-fr"},
    };
    // The French entry names a column the table lacks. It covers the second case, where nothing is
    // stored and the device itself is French.
    config.expectedLanguages.push_back({SystemLanguage::French, "fr-fr"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteKey("LANG");
        if (c.stored)
            PlayerPrefs::SetString("LANG", c.stored);
        TranslationService& s = Make(c.device);
        EXPECT_EQ(s.CurrentLanguageId(), "en-us");
        raised.clear();
        s.ChangeLanguageToNext();
        // After next has moved from en-us to de-de, the two steps back give en-us and then, by
        // wrapping, ru-ru.
        s.ChangeLanguageToPrevious();
        s.ChangeLanguageToPrevious();
        EXPECT_EQ(raised, (std::vector<std::string>{"de-de", "en-us", "ru-ru"}));
        EXPECT_EQ(PlayerPrefs::GetString("LANG"), "ru-ru");
    }
}

TEST_F(TranslationServiceTest, ASingleLanguageReselectsItself) {
    config.translationCSV.text = "KEY;en-us\nPLAY;Play";
    TranslationService& s = Make("en-us");
    raised.clear();
    // Removes what Construct stored, so the final check can pass only if reselecting the language
    // writes it again.
    PlayerPrefs::DeleteKey("LANG");
    // With one column, both directions wrap onto the same language, yet each still raises a
    // change.
    s.ChangeLanguageToNext();
    s.ChangeLanguageToPrevious();
    EXPECT_EQ(raised, (std::vector<std::string>{"en-us", "en-us"}));
    EXPECT_EQ(PlayerPrefs::GetString("LANG"), "en-us");
}

}  // namespace
}  // namespace Scripts::Translation
