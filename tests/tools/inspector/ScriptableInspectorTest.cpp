#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/FrameTypes.h"
#include "localisation/LocalisationTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/assets/FieldText.h"
#include "platform/container/Registration.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/scene/World.h"
#include "platform/tween/Ease.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQueries.h"
#include "platform/ui/UiTypes.h"
#include "puzzle/PuzzleTypes.h"
#include "shared/SharedTypes.h"
#include "shared/ui/Window.h"
#include "tools/ToolsTypes.h"
#include "tools/inspector/DevToolsLongPress.h"
#include "tools/inspector/ScriptableInspectorFieldWidget.h"
#include "tools/inspector/ScriptableInspectorList.h"
#include "tools/inspector/ScriptableInspectorNameWidget.h"
#include "tools/inspector/ScriptableInspectorOpener.h"
#include "tools/inspector/ScriptableInspectorPager.h"
#include "ui/UiTypes.h"

using namespace Engine;
using namespace Scripts::Tools;

namespace {

// A config with one field of each kind the inspector edits, and one it only shows.
class InspectedSample final : public Asset {
public:
    int count = 0;
    float speed = 0.0f;
    bool on = false;
    std::string title;
    Ease ease = Ease::Linear;
    InspectedSample* other = nullptr;

    template <class V>
    void Describe(V& v) {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("on", on);
        v.Field("title", title);
        v.Field("ease", ease);
        v.Field("other", other);
    }
};

// The fixture's data: two samples listed by an inspector in its own canvas, and a HUD scene with
// the stage label the long press goes to.
class InspectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterUiTypes();
        Scripts::RegisterSharedTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterLocalisationTypes();
        Scripts::RegisterPuzzleTypes();
        Scripts::RegisterUiTypes();
        Scripts::RegisterToolsTypes();
        RegisterAssetType<InspectedSample>("InspectedSample");
        Input::Reset();
        Screen::SetSize(1080, 1920);
        PlayerPrefs::SetStore(&store);
        db = std::make_unique<AssetDatabase>(std::string(TILETUBE_TEST_DIR) + "/tools/inspector/fixture");
        DataErrors errors;
        db->LoadAll(errors);
        db->CheckTrees(errors);
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        world.SetSceneBuilder(db.get());
    }
    void TearDown() override {
        world.Clear();
        PlayerPrefs::SetStore(nullptr);
        Input::Reset();
    }

    void Load(const std::string& scene) {
        ASSERT_TRUE(world.LoadSceneAsync(scene));
        Frames(2);
    }
    void Frame(bool held, Vector2 p, int key = 0, const std::string& text = "") {
        Input::BeginFrame();
        if (key)
            Input::PressKey(key);
        if (!text.empty())
            Input::AddText(text);
        Input::SetPointer(held, p.x, p.y);
        world.Step(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame(Input::GetMouseButton(), {Input::mousePosition().x, Input::mousePosition().y});
    }
    void PressKey(int key) { Frame(false, {0, 0}, key); }

    Scripts::UI::Window& InspectorWindow() {
        return *world.Find("Inspector")->GetComponent<Scripts::UI::Window>();
    }
    GameObject& ScrollView() { return world.Find("Inspector")->transform().Find("ScrollView")->gameObject(); }
    ScriptableInspectorList& List() {
        return *ScrollView().transform().Find("List")->gameObject().GetComponent<ScriptableInspectorList>();
    }
    // Every row of the list as "heading" or "field=value text".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (Transform* row : List().transform().children()) {
            if (auto* heading = row->gameObject().GetComponent<ScriptableInspectorNameWidget>())
                rows.push_back(heading->label()->text);
            else if (auto* f = row->gameObject().GetComponent<ScriptableInspectorFieldWidget>())
                rows.push_back(f->label->text + "=" + f->field->text);
        }
        return rows;
    }
    ScriptableInspectorFieldWidget* Row(const std::string& asset, const std::string& field) {
        for (Transform* row : List().transform().children())
            if (auto* f = row->gameObject().GetComponent<ScriptableInspectorFieldWidget>())
                if (f->targetObject()->name() == asset && f->targetField()->name == field)
                    return f;
        return nullptr;
    }
    void OpenWithKey() {
        PlayerPrefs::SetInt("DevToolsEnabled", 1);
        PressKey(KeyCode::F1);
        Frames(1);  // the list builds on its first frame
    }

    SqlitePrefsStore store{":memory:"};
    std::unique_ptr<AssetDatabase> db;
    World world;
};

TEST_F(InspectorFixture, OpeningListsEachAssetByNameWithItsFieldsBelowInOrder) {
    Load("Inspector");
    EXPECT_FALSE(ScrollView().activeSelf());  // hidden until the window opens
    OpenWithKey();
    ASSERT_TRUE(InspectorWindow().IsOpened());
    EXPECT_TRUE(ScrollView().activeSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"SampleA", "count=3", "speed=1.5", "on=false", "title=first",
                                                "ease=OutQuad", "other=", "SampleB", "count=7", "speed=0.25",
                                                "on=true", "title=second", "ease=Linear", "other=SampleA"}));

    PressKey(KeyCode::F1);
    EXPECT_FALSE(InspectorWindow().IsOpened());
    EXPECT_FALSE(ScrollView().activeSelf());
    OpenWithKey();
    EXPECT_EQ(Rows().size(), 14u);  // built once, not again at every opening
}

TEST_F(InspectorFixture, WithNoConfigsTheListStaysEmpty) {
    Load("Inspector");
    List().scriptableInspectorConfig = db->Get<ScriptableInspectorConfig>("NoSamples");
    OpenWithKey();
    EXPECT_TRUE(InspectorWindow().IsOpened());
    EXPECT_TRUE(Rows().empty());
}

// Keystrokes into one row: some backspaces (one per frame), then a text typed in one frame; and
// the asset's field afterwards.
struct Edit {
    const char* asset;
    const char* field;
    int backspaces;
    const char* typed;
    const char* valueAfter;
};

TEST_F(InspectorFixture, EveryKeystrokeWritesIntoTheLoadedAssetWhenItConverts) {
    Load("Inspector");
    OpenWithKey();
    const Edit edits[] = {
        // Float: "1.5" -> "1." -> "1" are taken, "" changes nothing.
        {"SampleA", "speed", 3, "", "1"},
        {"SampleA", "speed", 0, "2", "2"},
        {"SampleA", "speed", 0, ".", "2"},
        {"SampleA", "speed", 0, "5", "2.5"},
        {"SampleA", "speed", 0, "x", "2.5"},  // "2.5x" keeps the last good value
        // Integer: an empty text leaves the value.
        {"SampleA", "count", 1, "", "3"},
        {"SampleA", "count", 0, "-4", "-4"},
        // String: every text, the empty one included.
        {"SampleA", "title", 5, "", ""},
        // Bool in any letter case; "tru", "tr", "t" and "" are not booleans.
        {"SampleB", "on", 4, "", "true"},
        {"SampleB", "on", 0, "FaLsE", "false"},
        // Enumeration by value name; partial names are not names.
        {"SampleB", "ease", 6, "", "Linear"},
        {"SampleB", "ease", 0, "InSine", "InSine"},
        // Shown only: edits are ignored.
        {"SampleA", "other", 0, "SampleB", ""},
    };
    for (const Edit& e : edits) {
        ScriptableInspectorFieldWidget* row = Row(e.asset, e.field);
        ASSERT_NE(row, nullptr) << e.asset << "." << e.field;
        if (!row->field->isFocused())
            row->field->ActivateInputField();
        for (int i = 0; i < e.backspaces; ++i)
            Frame(false, {0, 0}, KeyCode::Backspace);
        if (*e.typed)
            Frame(false, {0, 0}, 0, e.typed);
        EXPECT_EQ(FieldToText(*row->targetField(), db->Find(e.asset)), e.valueAfter)
            << e.asset << "." << e.field << " with the text \"" << row->field->text << "\"";
    }
    // The other sample is untouched by SampleA's edits, and the edited asset is the loaded one.
    EXPECT_EQ(db->Get<InspectedSample>("SampleA")->speed, 2.5f);
    EXPECT_EQ(db->Get<InspectedSample>("SampleB")->speed, 0.25f);
    EXPECT_EQ(db->Get<InspectedSample>("SampleA")->title, "");
    EXPECT_EQ(db->Get<InspectedSample>("SampleA")->other, nullptr);
}

}  // namespace

namespace {

TEST_F(InspectorFixture, KeyOpensOnlyWhileDevToolsAreEnabled) {
    Load("Inspector");
    PressKey(KeyCode::F1);
    EXPECT_FALSE(InspectorWindow().IsOpened());  // the setting is absent: players never see it
    PlayerPrefs::SetInt("DevToolsEnabled", 0);
    PressKey(KeyCode::F1);
    EXPECT_FALSE(InspectorWindow().IsOpened());
    PlayerPrefs::SetInt("DevToolsEnabled", 1);
    PressKey(KeyCode::F1 + 1);  // F2
    EXPECT_FALSE(InspectorWindow().IsOpened());
    PressKey(KeyCode::F1);
    EXPECT_TRUE(InspectorWindow().IsOpened());
}

class LongPressTest : public InspectorFixture {
protected:
    void SetUp() override {
        InspectorFixture::SetUp();
        Load("Inspector");
        Load("Hud");  // the label's scene loads after the inspector's
        GameObject* label = UiQueries::FindUiObject(world, "StageLabel");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->GetComponent<DevToolsLongPress>(), nullptr);
        ASSERT_EQ(world.Find("Inspector")->GetComponent<ScriptableInspectorOpener>()->attachedLabelCount(),
                  1);
        centre = *UiQueries::GetScreenCenter(*label);
        PlayerPrefs::SetInt("DevToolsEnabled", 1);
    }
    // Holds the pointer on the label for a number of frames (1/60 s each), then releases it.
    void Hold(int frames, Vector2 at) {
        for (int i = 0; i < frames; ++i)
            Frame(true, at);
        Frame(false, at);
    }
    Vector2 centre;
};

TEST_F(LongPressTest, TwoSecondsOnTheStageLabelToggleTheInspector) {
    Hold(119, centre);  // just short of two seconds
    EXPECT_FALSE(InspectorWindow().IsOpened());
    Hold(121, centre);
    EXPECT_TRUE(InspectorWindow().IsOpened());
    // The inspector now covers the label; close it with the key and press again.
    PressKey(KeyCode::F1);
    Frames(30);  // faded out, no longer in the way of taps
    Hold(121, centre);
    EXPECT_TRUE(InspectorWindow().IsOpened());
}

TEST_F(LongPressTest, PressEndsWhenThePointerLeavesTheLabelOrDevToolsAreOff) {
    Frame(true, centre);
    for (int i = 0; i < 60; ++i)
        Frame(true, centre);
    for (int i = 0; i < 90; ++i)
        Frame(true, {centre.x, centre.y - 600.0f});  // slid away, still held
    Frame(false, centre);
    EXPECT_FALSE(InspectorWindow().IsOpened());

    PlayerPrefs::SetInt("DevToolsEnabled", 0);
    Hold(150, centre);
    EXPECT_FALSE(InspectorWindow().IsOpened());
}

TEST_F(InspectorFixture, PagerShowsOnePageOfRowsAtATime) {
    Load("Inspector");
    auto* pager = ScrollView().AddComponent<ScriptableInspectorPager>();
    pager->content = &List().transform();
    pager->rowsPerPage = 5;
    OpenWithKey();
    Frames(1);
    const auto activeRows = [this] {
        std::vector<int> active;
        int i = 0;
        for (Transform* row : List().transform().children()) {
            if (row->gameObject().activeSelf())
                active.push_back(i);
            ++i;
        }
        return active;
    };
    ASSERT_EQ(pager->pageCount(), 3);  // 14 rows
    EXPECT_EQ(activeRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    pager->NextPage();
    pager->NextPage();
    EXPECT_EQ(activeRows(), (std::vector<int>{10, 11, 12, 13}));
    pager->NextPage();  // stays on the last page
    EXPECT_EQ(pager->page(), 2);
    pager->ShowPage(-3);
    EXPECT_EQ(activeRows(), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
