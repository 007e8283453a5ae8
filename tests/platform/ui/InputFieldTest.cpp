/*
 * Runs an InputField through simulated frames and checks its text, its focus and the events it
 * raises. Type and the base fixture's Tap and Frame set the input and step the world, so the
 * effect can be read when they return. Typing reaches the field only while it has focus, which a
 * tap or ActivateInputField gives. The two event lists are never cleared, so an expected list is
 * the whole history of a test. The last test checks the Utf8 helpers directly.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestFixture.h"

using namespace Engine;
using Engine::UiTest::UiFixture;

namespace {

class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        // The box is 600 by 100 at {540, 960}, the point the tests tap; {50, 50} lies well clear
        // of it.
        GameObject* o = MakeBox("Field", canvas, {540, 960}, {600, 100});
        o->AddComponent<Image>();
        GameObject* textObject = MakeElement("Text", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        GameObject* placeholderObject = MakeElement("Placeholder", o, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        field = o->AddComponent<InputField>();
        field->textComponent = textObject->AddComponent<Text>();
        field->placeholder = placeholderObject->AddComponent<Text>();
        field->placeholder->text = "Type here";
        connections.Add(field->onValueChanged, [this](const std::string& s) { changes.push_back(s); });
        connections.Add(field->onEndEdit, [this](const std::string& s) { ends.push_back(s); });
        // One frame with the pointer up, so a test starts from a world that has already been
        // stepped and its first press is a new one.
        Frame(false, {0, 0});
    }
    // One frame typing text and pressing keys, pointer up.
    void Type(const std::string& text, const std::vector<int>& keys = {}) {
        // Text and keys go in between BeginFrame and Step: the first opens the frame's input, the
        // second lets the field act on it.
        Input::BeginFrame();
        Input::AddText(text);
        for (int k : keys)
            Input::PressKey(k);
        Input::SetPointer(false, 0, 0);
        world.Step(1.0f / 60.0f);
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    Engine::Connections connections;  // the fixture's subscriptions, ended before its members
};

TEST_F(InputFieldTest, TypingNeedsFocusFromATap) {
    Type("ignored");
    EXPECT_EQ(field->text, "");
    Tap({540, 960});  // on the field's text child: bubbles up to the field
    EXPECT_TRUE(field->isFocused());
    Type("ab");
    Type("c");
    EXPECT_EQ(field->text, "abc");
    EXPECT_EQ(field->textComponent->text, "abc");
    EXPECT_FALSE(field->placeholder->enabled());
    // One event for each frame that changed the text, not for each character. "ignored" left no
    // trace: text typed without focus is not kept for later.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeUtf8CodePoints) {
    field->ActivateInputField();
    // The code points take 1, 2, 3 and 4 bytes, so the first Backspace must remove four bytes and
    // the next three.
    Type("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");  // a, é, €, 😀
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(field->text, "a\xC3\xA9\xE2\x82\xAC");
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(field->text, "a\xC3\xA9");
    Type("", {KeyCode::Backspace});
    Type("", {KeyCode::Backspace});
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(field->placeholder->enabled());
    Type("", {KeyCode::Backspace});  // nothing left: no change raised
    // One change for the typing and four for the Backspaces that removed something.
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes.back(), "");
}

TEST_F(InputFieldTest, ControlCharactersAreDroppedAndTheCharacterLimitCountsCodePoints) {
    field->characterLimit = 3;
    field->ActivateInputField();
    // The three control characters take up none of the limit: x, é and y fill it and z is dropped.
    // Counted in bytes, x and é alone would have reached 3.
    Type("x\b\r\n\xC3\xA9yz");
    EXPECT_EQ(field->text, "x\xC3\xA9y");
}

TEST_F(InputFieldTest, ReturnEscapeOrAPressElsewhereEndTheEdit) {
    field->ActivateInputField();
    // Text and Return arrive in the same frame; the text is taken in first, so the edit ends with
    // "1".
    Type("1", {KeyCode::Return});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"1"});
    Type("2");
    EXPECT_EQ(field->text, "1");

    field->ActivateInputField();
    // Escape ends the edit like Return, and onEndEdit is raised although nothing was typed.
    Type("", {KeyCode::Escape});
    EXPECT_FALSE(field->isFocused());

    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    // The press alone takes the focus away; the pointer has not been released yet.
    Frame(true, {50, 50});  // a press away from the field
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"1", "1", "1"}));
}

TEST_F(InputFieldTest, SetTextWithoutNotifyShowsTheValueSilently) {
    field->SetTextWithoutNotify("42");
    EXPECT_EQ(field->textComponent->text, "42");
    EXPECT_TRUE(changes.empty());
    field->SetText("43");
    // Setting the value it already has raises nothing, so one change is recorded for two calls.
    field->SetText("43");
    EXPECT_EQ(changes, std::vector<std::string>{"43"});
}

TEST_F(InputFieldTest, NonInteractableFieldIgnoresTaps) {
    field->interactable = false;
    Tap({540, 960});
    EXPECT_FALSE(field->isFocused());
}

TEST(Utf8Test, DecodesCountsAndPopsMalformedBytesOneAtATime) {
    EXPECT_EQ(Utf8::CodePointCount("a\xC3\xA9\xE2\x82\xAC"), 3u);
    std::string broken = "a\x82\x82";  // stray continuation bytes
    EXPECT_EQ(Utf8::CodePointCount(broken), 3u);
    ASSERT_TRUE(Utf8::PopBack(broken));
    EXPECT_EQ(broken, "a\x82");  // each malformed byte goes alone, never the letter before it
    ASSERT_TRUE(Utf8::PopBack(broken));
    EXPECT_EQ(broken, "a");
    // The lead byte is not enough to treat the rest as one code point, so only the last byte goes
    // and \xE2 stays.
    std::string cut = "a\xE2\x82";  // a three-byte code point missing its last byte
    ASSERT_TRUE(Utf8::PopBack(cut));
    EXPECT_EQ(cut, "a\xE2");
}

}  // namespace
