/*
 * Runs translated UI labels, 3D labels and language buttons against a real TranslationService with
 * an English and a German column. The fixture starts the service in German and puts it in the
 * container before a test builds objects, so components meet a language that is already chosen. A
 * button click then changes the service's language, and the labels follow through
 * OnLanguageChanged. The tests check both routes to a label's text, at build or first frame and on
 * a later change, and that destroyed labels drop their subscriptions.
 */
#include <gtest/gtest.h>

#include "localisation/translation/Translatable3DLabel.h"
#include "localisation/translation/TranslatableUILabel.h"
#include "localisation/translation/TranslationCurrentLanguageLabel.h"
#include "localisation/translation/TranslationNextLanguageButton.h"
#include "localisation/translation/TranslationPreviousLanguageButton.h"
#include "localisation/translation/TranslationService.h"
#include "platform/graphics/TextMesh.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiScreensFixture.h"

namespace Scripts::UiTest {
namespace {

using namespace Translation;

class TranslatableLabelsTest : public UiScreensFixture {
protected:
    void SetUp() override {
        UiScreensFixture::SetUp();
        config.translationCSV.text =
            "KEY;en-us;de-de\nLANGUAGE_NAME;English;Deutsch\nPLAY;Play;Spielen\nQUIT;Quit;Beenden";
        // The player chose German on an earlier run; the scene was authored in English.
        Engine::PlayerPrefs::SetString("LANG", "de-de");
        // Construct picks the start language from the stored "LANG", so the preference has to be
        // written before this call. Reversed, the service would not start from the stored German
        // that the tests count on.
        service.Construct(config);
        container.RegisterInstance<ITranslationService>(&service);
    }

    // A UI label authored with English text, built the way a scene builds it.
    Engine::Text* MakeUiLabel(const std::string& code) {
        Engine::GameObject* o = Make("Label_" + code);
        world.BeginBuild(*o);
        auto* text = o->AddComponent<Engine::Text>();
        text->text = "authored";
        // The code is set before EndBuild because the label is expected to show its translation as
        // soon as the build ends, with no frame in between.
        o->AddComponent<TranslatableUILabel>()->translationCode = code;
        world.EndBuild(*o);
        return text;
    }
    Engine::Text* MakeLanguageLabel() {
        Engine::GameObject* o = Make("Language");
        world.BeginBuild(*o);
        auto* text = o->AddComponent<Engine::Text>();
        text->text = "English";
        o->AddComponent<TranslationCurrentLanguageLabel>();
        world.EndBuild(*o);
        return text;
    }
    // With updateOnStart false the mesh keeps its authored text until the language changes; with
    // true it is translated on the first frame.
    Engine::TextMesh* Make3DLabel(const std::string& code, bool updateOnStart) {
        Engine::GameObject* o = world.CreateObject("Sign_" + code);
        world.BeginBuild(*o);
        auto* mesh = o->AddComponent<Engine::TextMesh>();
        mesh->text = "authored";
        auto* label = o->AddComponent<Translatable3DLabel>();
        label->translationCode = code;
        label->updateOnStart = updateOnStart;
        world.EndBuild(*o);
        return mesh;
    }

    TranslationConfig config;
    TranslationService service;
};

TEST_F(TranslatableLabelsTest, UiLabelsShowTheStartLanguageFromTheirFirstFrame) {
    Engine::Text* play = MakeUiLabel("PLAY");
    Engine::Text* language = MakeLanguageLabel();
    // Before any frame ran, and with no language change since the service chose German.
    EXPECT_EQ(play->text, "Spielen");
    EXPECT_EQ(language->text, "Deutsch");
    Frames(1);
    EXPECT_EQ(play->text, "Spielen");
}

TEST_F(TranslatableLabelsTest, EveryLiveLabelFollowsTheNextLanguageButton) {
    Engine::Text* play = MakeUiLabel("PLAY");
    Engine::Text* missing = MakeUiLabel("NOT_IN_TABLE");
    Engine::Text* language = MakeLanguageLabel();
    Engine::TextMesh* sign = Make3DLabel("QUIT", false);
    Engine::Button* next = MakeButton("Next", nullptr);
    next->gameObject().AddComponent<TranslationNextLanguageButton>();
    Frames(1);
    // A code the table lacks is shown as itself, so the label reads "NOT_IN_TABLE" instead of
    // keeping "authored".
    EXPECT_EQ(missing->text, "NOT_IN_TABLE");
    EXPECT_EQ(sign->text, "authored");

    // German is the last of the two columns, so next wraps to en-us. The second click moves on to
    // de-de again.
    next->Click();
    EXPECT_EQ(service.CurrentLanguageId(), "en-us");
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(language->text, "English");
    EXPECT_EQ(sign->text, "Quit");
    next->Click();
    EXPECT_EQ(play->text, "Spielen");
    EXPECT_EQ(sign->text, "Beenden");
}

TEST_F(TranslatableLabelsTest, PreviousButtonStepsBackOncePerClick) {
    Engine::Button* previous = MakeButton("Previous", nullptr);
    previous->gameObject().AddComponent<TranslationPreviousLanguageButton>();
    int changes = 0;
    Engine::Connections connections;
    // The handler captures a local by reference. The connections are declared after the counter
    // and so are destroyed before it.
    connections.Add(service.OnLanguageChanged(), [&](const std::string&) { ++changes; });
    // From de-de the first click steps back to en-us, and the second wraps round to de-de. Two
    // raised changes show that each click moves one step.
    previous->Click();
    EXPECT_EQ(service.CurrentLanguageId(), "en-us");
    previous->Click();
    EXPECT_EQ(service.CurrentLanguageId(), "de-de");
    EXPECT_EQ(changes, 2);
}

TEST_F(TranslatableLabelsTest, ThreeDLabelsTakeTheLanguageOnTheirFirstFrameOnlyWhenAsked) {
    Engine::TextMesh* eager = Make3DLabel("PLAY", true);
    Engine::TextMesh* lazy = Make3DLabel("QUIT", false);
    // Unlike a UI label, an eager 3D label still has its authored text when the build ends.
    EXPECT_EQ(eager->text, "authored");
    Frames(1);
    EXPECT_EQ(eager->text, "Spielen");
    EXPECT_EQ(lazy->text, "authored");
}

TEST_F(TranslatableLabelsTest, DestroyedLabelsStopListening) {
    // Counts are compared with this starting value, so handlers that were there beforehand do not
    // matter.
    const std::size_t before = service.OnLanguageChanged().HandlerCount();
    Engine::Text* play = MakeUiLabel("PLAY");
    Make3DLabel("QUIT", false);
    MakeLanguageLabel();
    // The 3D label subscribes even with updateOnStart false, which makes three new handlers.
    EXPECT_EQ(service.OnLanguageChanged().HandlerCount(), before + 3);
    world.Destroy(&play->gameObject());
    world.Destroy(world.Find("Sign_QUIT"));
    world.Destroy(world.Find("Language"));
    Frames(1);
    EXPECT_EQ(service.OnLanguageChanged().HandlerCount(), before);
    // Raises a change once the labels are gone; a handler left behind would be called for a
    // destroyed label.
    service.ChangeLanguageToNext();
}

}  // namespace
}  // namespace Scripts::UiTest
