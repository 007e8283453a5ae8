// The shipped camera states, holder row and screen layout, checked where the player looks: the
// shipped game composed in-process from the real data, its ball steered around the wall and
// projected through the running camera on the screens a phone or tablet may have.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "ball_run/ball/BallService.h"
#include "ball_run/ball/IBallService.h"
#include "ball_run/camera/ICameraService.h"
#include "ball_run/environment/IEnvironmentService.h"
#include "ball_run/playercontrol/IPlayerControlService.h"
#include "ball_run/playercontrol/PlayerControlJoystickModule.h"
#include "frame/stages/IStagesService.h"
#include "localisation/translation/ITranslationService.h"
#include "localisation/tutorial/TutorialConfig.h"
#include "localisation/tutorial/TutorialStateConfig.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/DataErrors.h"
#include "platform/container/CompositionRoot.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/render/Bitmap.h"
#include "platform/runtime/UiBridge.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEnvironment.h"
#include "platform/ui/UiLayout.h"
#include "progression/featureunlock/FeatureUnlockConfig.h"
#include "puzzle/holder/HolderParentView.h"
#include "puzzle/holder/IHolderService.h"
#include "puzzle/holder/TileHolder.h"

using namespace Engine;

namespace {

struct Box {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    void Add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct Display {
    const char* name;
    int width, height;
};

// Portrait phones from 9:16 to 9:21, and a 3:4 tablet.
constexpr Display kScreens[] = {{"9:16", 1080, 1920},
                                {"9:19.5", 1080, 2340},
                                {"9:20", 1080, 2400},
                                {"9:21", 1080, 2520},
                                {"3:4", 1536, 2048}};

// Share of the screen's width or height kept clear between the ball and the screen's edge.
constexpr float kEdgeMargin = 0.02f;
// The advert banner and the phone's home bar take the bottom of the screen; nothing of the game's
// own may rely on being seen there (the banner is at most 9% of the height, on the tablet).
constexpr float kBannerShare = 0.1f;

class ShippedFramingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scripts::RegisterGameTypes();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        PlayerPrefs::SetStore(&store);
        db = std::make_unique<AssetDatabase>(TILETUBE_DATA_DIR);
        DataErrors errors;
        db->LoadAll(errors);
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        // The first stage's steering hint would freeze play mid-blend; these tests steer by code.
        for (auto* tutorial : db->All<Scripts::Tutorial::TutorialConfig>())
            tutorial->states.clear();
        world.SetSceneBuilder(db.get());
        ASSERT_TRUE(world.LoadSceneAsync("Core"));
        ASSERT_TRUE(world.LoadSceneAsync("UI"));
        for (int i = 0; i < 3; ++i)
            Frame();
        ASSERT_NE(CompositionRoot::Current(), nullptr);
    }
    void TearDown() override {
        world.Clear();
        PlayerPrefs::SetStore(nullptr);
        Input::Reset();
        Screen::SetSize(1080, 1920);
    }
    void Frame() {
        Input::BeginFrame();
        Input::SetPointer(false, 0, 0);
        world.Step(1.0f / 60.0f);
    }
    template <class T>
    T& Get() {
        return CompositionRoot::Current()->container()->Resolve<T>();
    }
    Camera& Cam() { return *Get<Scripts::Camera::ICameraService>().GetCameraView().cameraObject; }
    Scripts::Ball::BallView& Ball() { return Get<Scripts::Ball::IBallService>().Ball(); }

    // The sphere's outline on the viewport (0..1), from points around it across the line of sight.
    Box BallBox() {
        const Transform& sphere = *Ball().sphereTransform;
        const Vector3 centre = sphere.position();
        const float radius = 0.5f * sphere.lossyScale().x;  // the sphere mesh has diameter 1
        const Vector3 sight = (centre - Cam().transform().position()).Normalized();
        const Vector3 side = Vector3::Cross(Vector3::Up(), sight).Normalized();
        const Vector3 up = Vector3::Cross(sight, side);
        Box box;
        for (int i = 0; i < 36; ++i) {
            const float a = static_cast<float>(i) * 10.0f * 0.01745329f;
            const Vector3 v =
                Cam().WorldToViewportPoint(centre + (side * std::cos(a) + up * std::sin(a)) * radius);
            EXPECT_GT(v.z, Cam().nearClipPlane);
            box.Add(v.x, v.y);
        }
        return box;
    }

    // The ball on the wall in the direction of angle degrees (0 at the bottom, 90 on the right).
    static Vector3 Direction(int degrees) {
        const float a = static_cast<float>(degrees) * 0.01745329f;
        return {std::sin(a), -std::cos(a), 0.0f};
    }
    // Puts the ball where a finished stage left it, as steering would have.
    void PlaceBall(int degrees) {
        auto& environment = Get<Scripts::Environment::IEnvironmentService>();
        Transform& root = *Ball().transformCached;
        Vector3 p = environment.GetPositionOnEnvironment(Direction(degrees));
        p.z = root.position().z;
        root.SetPosition(p);
        root.SetRotation(environment.GetRotationOnEnvironment(Direction(degrees)));
    }

    static void ExpectInside(const Box& b, const std::string& what) {
        EXPECT_GE(b.x0, kEdgeMargin) << what;
        EXPECT_LE(b.x1, 1.0f - kEdgeMargin) << what;
        EXPECT_GE(b.y0, kEdgeMargin) << what;
        EXPECT_LE(b.y1, 1.0f - kEdgeMargin) << what;
    }

    // Every drawn picture and label below root, as viewport boxes.
    std::vector<std::pair<std::string, Box>> Graphics(const std::string& root) {
        std::vector<std::pair<std::string, Box>> out;
        GameObject* window = world.Find(root);
        EXPECT_NE(window, nullptr) << root;
        if (!window)
            return out;
        UiLayout::Update(world);
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        for (Graphic* g : window->GetComponentsInChildren<Graphic>()) {
            if (!g->enabled() || g->color.a <= 0.0f)
                continue;
            const UiNode& n = g->node();
            const Rect& r = n.localRect;
            Box box;
            for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y},
                                   Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y + r.height}}) {
                const Vector2 s = n.toScreen.Apply(corner);
                box.Add(s.x / w, s.y / h);
            }
            if (box.x1 - box.x0 > 1e-4f && box.y1 - box.y0 > 1e-4f)
                out.emplace_back(g->gameObject().name(), box);
        }
        return out;
    }

    // The active holders and their frames, as one viewport box.
    Box HolderRowBox() {
        Box box;
        for (Scripts::Holder::TileHolder* holder : Get<Scripts::Holder::IHolderService>().Holders()) {
            const Transform& t = *holder->view->transformCached;
            const float half = 0.56f * t.lossyScale().x;  // the frame reaches just past the holder's unit
            for (float dx : {-half, half})
                for (float dy : {-half, half}) {
                    const Vector3 v = Cam().WorldToViewportPoint(t.position() + Vector3{dx, dy, 0.0f});
                    EXPECT_GT(v.z, Cam().nearClipPlane);
                    box.Add(v.x, v.y);
                }
        }
        return box;
    }

    SqlitePrefsStore store{":memory:"};
    std::unique_ptr<AssetDatabase> db;
    World world;
};

// Steered around the wall in steps of 15 degrees, the whole ball stays on every screen, and the
// holder row stays below it, clear of the banner and inside the screen's width.
TEST_F(ShippedFramingTest, GameplaySweepKeepsTheWholeBallAndTheRowOnScreen) {
    Get<Scripts::Stages::IStagesService>().StartCurrentStage();
    for (int i = 0; i < 60; ++i)  // the blend from the menu's framing settles
        Frame();
    // The ball's steering handler, fed the knob the joystick would report.
    auto& ballService = dynamic_cast<Scripts::Ball::BallService&>(Get<Scripts::Ball::IBallService>());
    std::vector<float> lowest(std::size(kScreens), 1.0f);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        ballService.MoveAndRotate(Direction(degrees));
        Frame();
        ASSERT_TRUE(Get<Scripts::Stages::IStagesService>().IsPlaying()) << degrees;
        for (std::size_t s = 0; s < std::size(kScreens); ++s) {
            Screen::SetSize(kScreens[s].width, kScreens[s].height);
            const Box ball = BallBox();
            ExpectInside(ball, std::string(kScreens[s].name) + " at " + std::to_string(degrees) + " degrees");
            lowest[s] = std::min(lowest[s], ball.y0);
            // Large enough to read: at least 5% of the screen's width on a phone.
            if (kScreens[s].width * 4 < kScreens[s].height * 3) {
                EXPECT_GE(ball.x1 - ball.x0, 0.05f) << kScreens[s].name;
            }
        }
    }
    for (std::size_t s = 0; s < std::size(kScreens); ++s) {
        SCOPED_TRACE(kScreens[s].name);
        Screen::SetSize(kScreens[s].width, kScreens[s].height);
        const Box row = HolderRowBox();
        EXPECT_GE(row.x0, kEdgeMargin);
        EXPECT_LE(row.x1, 1.0f - kEdgeMargin);
        EXPECT_LT(row.y1, lowest[s]);  // never over the ball, wherever it is steered
        EXPECT_GT(row.y0, kBannerShare);
    }
}

// The next ring and its tile are on screen, clear of the HUD and the holder row, from the moment
// the previous ring is passed: one ring spacing (20 units) ahead of the ball, at every slot.
TEST_F(ShippedFramingTest, NextRingIsInViewAndUncoveredOneSpacingAhead) {
    Get<Scripts::Stages::IStagesService>().StartCurrentStage();
    for (int i = 0; i < 60; ++i)
        Frame();
    const float r = Get<Scripts::Environment::IEnvironmentService>().Size() * 0.5f;
    const float z = Ball().transformCached->position().z;
    for (const Display& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Screen::SetSize(screen.width, screen.height);
        std::vector<std::pair<std::string, Box>> covers = Graphics("GameplayWindow");
        covers.emplace_back("holder row", HolderRowBox());
        for (int slot = 0; slot < 18; ++slot) {
            const float a = static_cast<float>(slot) * 20.0f * 0.01745329f;
            // A platform's inner edge and a tile: just inside the wall, the tile 5 units past its ring.
            for (float ahead : {20.0f, 25.0f}) {
                const Vector3 v =
                    Cam().WorldToViewportPoint({std::sin(a) * r * 0.9f, std::cos(a) * r * 0.9f, z + ahead});
                Box point;
                point.Add(v.x - 1e-3f, v.y - 1e-3f);
                point.Add(v.x + 1e-3f, v.y + 1e-3f);
                ExpectInside(point, "slot " + std::to_string(slot));
                EXPECT_LT(v.z, Cam().farClipPlane);
                for (const auto& [name, box] : covers)
                    EXPECT_FALSE(box.Overlaps(point)) << name << " covers slot " << slot;
            }
        }
    }
}

// Whatever way a stage ends, the ball stays in view while the result screen comes up.
TEST_F(ShippedFramingTest, FinishedFramingsKeepTheBallInView) {
    auto& stages = Get<Scripts::Stages::IStagesService>();
    for (bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "failure");
        stages.StartCurrentStage();
        for (int i = 0; i < 60; ++i)
            Frame();
        success ? stages.FinishStageSuccess(0.0f) : stages.FinishStageFailure(0.0f);
        for (int degrees = 0; degrees < 360; degrees += 45) {
            PlaceBall(degrees);
            for (int i = 0; i < 15; ++i)  // eight angles: two seconds of the finished blend in all
                Frame();
            for (const Display& screen : kScreens) {
                Screen::SetSize(screen.width, screen.height);
                ExpectInside(BallBox(), std::string(screen.name) + " at " + std::to_string(degrees));
            }
            Screen::SetSize(1080, 1920);
        }
        stages.SpawnCurrentStage();
        Frame();
    }
}

// In the main menu the ball rests in the middle of the screen, large, and no picture or label of
// the menu lies over it.
TEST_F(ShippedFramingTest, MainMenuShowsTheBallUncovered) {
    for (int i = 0; i < 30; ++i)
        Frame();
    for (const Display& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Screen::SetSize(screen.width, screen.height);
        const Box ball = BallBox();
        ExpectInside(ball, "ball");
        EXPECT_GE(ball.x1 - ball.x0, 0.1f);
        for (const auto& [name, box] : Graphics("MainMenuWindow"))
            EXPECT_FALSE(box.Overlaps(ball)) << name << " covers the ball";
    }
}

}  // namespace

namespace {

// The backdrop lies behind the row at its centre in the menu and in play, and goes with it.
TEST_F(ShippedFramingTest, HolderBackdropStaysBehindTheRowAndHidesWithIt) {
    auto& holders = Get<Scripts::Holder::IHolderService>();
    auto& stages = Get<Scripts::Stages::IStagesService>();
    auto expectLinedUp = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto& row = holders.Holders();
        ASSERT_FALSE(row.empty());
        const Vector3 first = row.front()->view->transformCached->position();
        const Vector3 last = row.back()->view->transformCached->position();
        const Vector3 backdrop = holders.Parent()->transformCached->position();
        EXPECT_TRUE(holders.Parent()->gameObjectCached->activeInHierarchy());
        EXPECT_NEAR(backdrop.x, (first.x + last.x) * 0.5f, 1e-3f);
        EXPECT_NEAR(backdrop.y, first.y, 1e-3f);
        EXPECT_NEAR(backdrop.z, first.z, 1e-3f);
    };
    Frame();
    expectLinedUp("main menu");
    stages.StartCurrentStage();
    for (int i = 0; i < 90; ++i)
        Frame();
    expectLinedUp("in play");
    stages.FinishStageFailure(0.0f);
    Frame();
    EXPECT_FALSE(holders.Parent()->gameObjectCached->activeInHierarchy());
    stages.SpawnCurrentStage();
    Frame();
    expectLinedUp("next spawn");
}

}  // namespace

namespace {

// Every label of the menus, the HUD and the pop-ups is drawn at its own font size in every
// language of the table: long texts wrap or have room, none is shrunk to fit.
TEST_F(ShippedFramingTest, LabelsKeepTheirFontSizeInEveryLanguage) {
    InstallUiBridge();  // measure with the shipped font, as drawing does
    auto& translation = Get<Scripts::Translation::ITranslationService>();
    std::vector<std::string> shrunk;
    const std::string first = translation.CurrentLanguageId();
    auto& stages = Get<Scripts::Stages::IStagesService>();
    auto check = [&] {
        Frame();
        UiLayout::Update(world);
        world.ForEachComponent<Text>([&](Text& t) {
            if (!t.gameObject().activeInHierarchy() || t.text.empty())
                return;
            if (t.ResolvedFontSize() < t.fontSize)
                shrunk.push_back(translation.CurrentLanguageId() + " " + t.gameObject().Path() + " \"" +
                                 t.text + "\" at " + std::to_string(int(t.ResolvedFontSize())) + " of " +
                                 std::to_string(int(t.fontSize)));
        });
    };
    do {
        translation.ChangeLanguageToNext();
        check();                              // the main menu
        for (bool success : {true, false}) {  // the result screen says how the stage ended
            stages.StartCurrentStage();
            Frame();
            success ? stages.FinishStageSuccess(0.0f) : stages.FinishStageFailure(0.0f);
            check();
            stages.SpawnCurrentStage();
            Frame();
        }
    } while (translation.CurrentLanguageId() != first);
    EXPECT_TRUE(shrunk.empty()) << [&] {
        std::string all;
        for (const std::string& s : shrunk)
            all += s + "\n";
        return all;
    }();
}

}  // namespace

namespace {

// The pop-ups' button labels, and every feature's name in the feature window, stand on one line with
// room to spare in every language: at their own font size they take at most 92% of their width.
TEST_F(ShippedFramingTest, PopUpButtonsAndFeatureNamesHaveRoomInEveryLanguage) {
    InstallUiBridge();
    constexpr float kRoom = 0.92f;
    auto& translation = Get<Scripts::Translation::ITranslationService>();
    const ITextMeasurer& measure = UiEnvironment::textMeasurer();
    GameObject* featureName = world.Find("FeatureName");
    ASSERT_NE(featureName, nullptr);
    Text& name = *featureName->GetComponent<Text>();
    std::vector<std::string> tight;
    auto check = [&](const Text& t, const std::string& text) {
        const float width = measure.Measure(text, t.fontSize, 0.0f).x;
        const float room = t.node().localRect.width;
        if (width > kRoom * room)
            tight.push_back(translation.CurrentLanguageId() + " " + t.gameObject().Path() + " \"" + text +
                            "\" " + std::to_string(int(width)) + " of " + std::to_string(int(room)));
    };
    const std::string first = translation.CurrentLanguageId();
    do {
        translation.ChangeLanguageToNext();
        Frame();
        UiLayout::Update(world);
        for (GameObject* root : {world.Find("PopUps"), world.Find("StageFinishedWindow")}) {
            ASSERT_NE(root, nullptr);
            for (Button* button : root->GetComponentsInChildren<Button>(true)) {
                // The assists' labels carry their setting's value and are measured by their own check.
                if (button->transform().IsChildOf(*world.Find("AssistsWindow")->transform().Find("Panel")))
                    continue;
                for (Text* label : button->gameObject().GetComponentsInChildren<Text>(true))
                    if (!label->text.empty() && label->gameObject().activeInHierarchy())
                        check(*label, label->text);
            }
        }
        for (const auto* feature : db->All<Scripts::FeatureUnlock::FeatureUnlockConfig>())
            check(name, translation.GetTranslatedString(feature->featureName));
    } while (translation.CurrentLanguageId() != first);
    EXPECT_TRUE(tight.empty()) << [&] {
        std::string all;
        for (const std::string& s : tight)
            all += s + "\n";
        return all;
    }();
}

}  // namespace

namespace {

// Relative luminance of an sRGB colour, 0..1.
float Luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

// The tutorial's pictures stand out from the tutorial panel: a good part of each (its outline at
// least) has the 3:1 contrast a drawn shape needs against what lies behind it.
TEST_F(ShippedFramingTest, TutorialPicturesContrastWithTheirPanel) {
    GameObject* window = world.Find("TutorialWindow");
    ASSERT_NE(window, nullptr);
    Transform* panel = window->transform().Find("Panel");
    ASSERT_NE(panel, nullptr);
    const Color back = panel->gameObject().GetComponent<Image>()->color;
    const float backLuminance = Luminance(back.r, back.g, back.b);
    int pictures = 0;
    for (auto* step : db->All<Scripts::Tutorial::TutorialStateConfig>()) {
        if (step->windowImage.empty())
            continue;
        ++pictures;
        Bitmap picture;
        ASSERT_TRUE(Bitmap::Load(db->PathOf(step->windowImage.path), picture));
        int opaque = 0, contrasting = 0;
        for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
            if (picture.pixels[i + 3] < 128)
                continue;
            ++opaque;
            const float l = Luminance(picture.pixels[i] / 255.0f, picture.pixels[i + 1] / 255.0f,
                                      picture.pixels[i + 2] / 255.0f);
            const float ratio = (std::max(l, backLuminance) + 0.05f) / (std::min(l, backLuminance) + 0.05f);
            contrasting += ratio >= 3.0f;
        }
        ASSERT_GT(opaque, 0) << step->windowImage.path;
        EXPECT_GE(contrasting * 5, opaque)
            << step->windowImage.path << ": " << contrasting << " of " << opaque << " pixels stand out";
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace

namespace {

// The HUD and the main menu keep inside the safe area on every screen: clear of the status bar
// and camera cut-out at the top and of the banner strip at the bottom, and inside the width.
TEST_F(ShippedFramingTest, HudAndMenuStayInsideTheSafeArea) {
    constexpr float kTopInset = 80.0f;      // reference pixels: status bar and camera cut-out
    constexpr float kBottomInset = 190.0f;  // reference pixels: the banner strip and the home bar
    Get<Scripts::Stages::IStagesService>().StartCurrentStage();
    Frame();
    for (const Display& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        Screen::SetSize(screen.width, screen.height);
        const float scale =
            world.Find("UI")->GetComponent<Canvas>()->scaleFactor() / static_cast<float>(screen.height);
        for (const char* window : {"GameplayWindow", "MainMenuWindow"})
            for (const auto& [name, box] : Graphics(window)) {
                EXPECT_GE(box.x0, 0.0f) << window << "/" << name;
                EXPECT_LE(box.x1, 1.0f) << window << "/" << name;
                EXPECT_GE(box.y0, kBottomInset * scale - 1e-4f) << window << "/" << name;
                EXPECT_LE(box.y1, 1.0f - kTopInset * scale + 1e-4f) << window << "/" << name;
            }
        // Below the result panel, the rewarded and skip buttons keep clear of it and of each other.
        {
            GameObject* result = world.Find("StageFinishedWindow");
            ASSERT_NE(result, nullptr);
            UiLayout::Update(world);
            std::vector<std::pair<std::string, Rect>> blocks;
            blocks.emplace_back(
                "Panel",
                result->transform().Find("Panel")->gameObject().GetComponent<Image>()->GetWorldRect());
            for (Button* button : result->GetComponentsInChildren<Button>(true))
                if (!button->transform().IsChildOf(*result->transform().Find("Panel")))
                    blocks.emplace_back(button->gameObject().name(),
                                        button->GetComponent<Image>()->GetWorldRect());
            for (std::size_t i = 0; i < blocks.size(); ++i)
                for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                    const Rect& a = blocks[i].second;
                    const Rect& b = blocks[j].second;
                    EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                        << blocks[i].first << " overlaps " << blocks[j].first;
                }
        }
        // Pop-ups and the result screen keep their panels whole on screen.
        for (const char* window : {"StageFinishedWindow", "SettingsWindow", "QuitGameWindow",
                                   "UnlockablesShopWindow", "FeatureUnlockWindow", "TutorialWindow"}) {
            GameObject* root = world.Find(window);
            ASSERT_NE(root, nullptr) << window;
            Transform* panel = root->transform().Find("Panel");
            ASSERT_NE(panel, nullptr) << window;
            for (const auto& [name, box] : Graphics(window)) {
                if (name == "Dim" || name == "Sunburst")  // full-screen shade and decoration
                    continue;
                EXPECT_GE(box.x0, 0.0f) << window << "/" << name;
                EXPECT_LE(box.x1, 1.0f) << window << "/" << name;
                EXPECT_GE(box.y0, 0.0f) << window << "/" << name;
                EXPECT_LE(box.y1, 1.0f) << window << "/" << name;
            }
        }
    }
}

}  // namespace
