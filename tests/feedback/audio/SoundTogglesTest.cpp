/*
 * Checks the UI components that sit on top of the sound services. The toggle tests are written
 * once and run for music and for effects, with a small traits struct supplying the toggle type,
 * the settings key and the service calls. They go through the real services, so a click travels
 * from the button through the toggle to the service, into the store, and back to the pictures by
 * the service's change event. The SfxButton tests put a recording service in the container instead
 * and look at which tap a click asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "feedback/audio/MusicEnabledToggle.h"
#include "feedback/audio/MusicService.h"
#include "feedback/audio/SfxButton.h"
#include "feedback/audio/SfxEnabledToggle.h"
#include "feedback/audio/SfxService.h"
#include "tests/feedback/FeedbackUiFixture.h"
#include "tests/frame/fixture/StandalonePause.h"
#include "tests/publisher/FakeStagesService.h"

namespace Scripts::FeedbackTest {
namespace {

using Audio::IMusicService;
using Audio::ISfxService;

// The real services behind both switches; no clips are needed to switch them.
struct SoundServices {
    // The stages, the pause and the configs are declared before the services that are constructed
    // from references to them, so they are destroyed after those services.
    TestSupport::FakeStagesService stages;
    TestSupport::StandalonePause pause;
    Audio::MusicConfig musicConfig;
    Audio::SfxConfig sfxConfig;
    Audio::MusicService music;
    Audio::SfxService sfx;
    void Build() {
        music.Construct(musicConfig, stages, pause.service);
        sfx.Construct(sfxConfig, stages);
    }
};

// Lets the shared tests address the music switch through the same four names that SfxSwitch
// offers. A new switch needs all four to join the list of tested types.
struct MusicSwitch {
    using Toggle = Audio::MusicEnabledToggle;
    static constexpr const char* kKey = "MusicEnabled";
    static bool IsOn(SoundServices& s) { return s.music.IsMusicEnabled(); }
    static void Flip(SoundServices& s) { s.music.ToggleMusicEnabled(); }
};
struct SfxSwitch {
    using Toggle = Audio::SfxEnabledToggle;
    static constexpr const char* kKey = "SfxEnabled";
    static bool IsOn(SoundServices& s) { return s.sfx.IsSfxEnabled(); }
    static void Flip(SoundServices& s) { s.sfx.ToggleSfxEnabled(); }
};

// Because the base class depends on the template parameter, the test bodies have to reach the
// fixture's members through this->.
template <class Switch>
class SoundToggleTest : public FeedbackUiFixture {
protected:
    using Toggle = typename Switch::Toggle;

    // Fresh services read the store as it is now; components created from here on receive them.
    void Compose() {
        world.Clear();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        // The stored value is picked up by freshly built services, so a test must write the store
        // before calling Compose. The container is given the addresses of members of this object,
        // which is why both are replaced together.
        services = std::make_unique<SoundServices>();
        services->Build();
        container = std::make_unique<Engine::Container>();
        container->RegisterInstance<IMusicService>(&services->music);
        container->RegisterInstance<ISfxService>(&services->sfx);
    }
    // The toggle as the settings window carries it: button and plate on one object, icon below.
    Toggle* MakeToggle() {
        // Icon, references and pictures are all in place before EndBuild, so the toggle is fully
        // wired when the build of its object ends.
        Engine::GameObject* o = BeginButton("Toggle");
        Engine::GameObject* icon = world.CreateObject("Icon", &o->transform());
        iconImage = icon->AddComponent<Engine::Image>();
        auto* toggle = o->AddComponent<Toggle>();
        toggle->_button = o->GetComponent<Engine::Button>();
        toggle->_buttonImage = o->GetComponent<Engine::Image>();
        toggle->image = iconImage;
        pictures.Give(*toggle);
        world.EndBuild(*o);
        plate = toggle->_buttonImage;
        button = toggle->_button;
        return toggle;
    }
    // The state is shown twice, by the icon and by the button's plate, and both must agree.
    void ExpectShows(bool on) {
        EXPECT_EQ(iconImage->sprite.path, on ? "on.png" : "off.png");
        EXPECT_EQ(plate->sprite.path, on ? "button_on.png" : "button_off.png");
    }

    std::unique_ptr<SoundServices> services;
    TogglePictures pictures;
    Engine::Image* iconImage = nullptr;
    Engine::Image* plate = nullptr;
    Engine::Button* button = nullptr;
};

using Switches = ::testing::Types<MusicSwitch, SfxSwitch>;
TYPED_TEST_SUITE(SoundToggleTest, Switches);

TYPED_TEST(SoundToggleTest, ShowsTheStoredStateFromTheStart) {
    struct Case {
        int stored;  // -1: no key
        bool on;
    };
    // A missing key and 1 show as on, while 0 and 2 show as off: a stored value other than 1 is
    // not treated as on.
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.stored);
        this->store.DeleteKey(TypeParam::kKey);
        if (c.stored >= 0)
            this->store.SetInt(TypeParam::kKey, c.stored);
        this->Compose();
        this->MakeToggle();
        this->ExpectShows(c.on);
    }
}

TYPED_TEST(SoundToggleTest, ClicksFlipTheSwitchStoreItAndRepaint) {
    this->Compose();
    this->MakeToggle();
    EXPECT_FALSE(this->store.HasKey(TypeParam::kKey));  // nothing written before the first click

    ASSERT_TRUE(this->button->Click());
    // With no key the switch begins as on, so the first click turns it off and stores 0, and the
    // second stores 1.
    EXPECT_FALSE(TypeParam::IsOn(*this->services));
    EXPECT_EQ(this->store.GetInt(TypeParam::kKey, -1), 0);
    this->ExpectShows(false);

    ASSERT_TRUE(this->button->Click());
    EXPECT_TRUE(TypeParam::IsOn(*this->services));
    EXPECT_EQ(this->store.GetInt(TypeParam::kKey, -1), 1);
    this->ExpectShows(true);
}

TYPED_TEST(SoundToggleTest, FollowsASwitchFlippedElsewhere) {
    this->Compose();
    this->MakeToggle();
    // Goes to the service directly, past the button. No frame is stepped before the check, so the
    // repaint has to come from the change event itself.
    TypeParam::Flip(*this->services);
    this->ExpectShows(false);
}

TYPED_TEST(SoundToggleTest, ADestroyedToggleLetsGoOfItsButtonAndTheService) {
    this->Compose();
    auto* toggle = this->MakeToggle();
    // Kept in a local because the button is still clicked after the toggle has gone.
    Engine::Button* toggleButton = this->button;
    // The button outlives the toggle: only the toggle component goes.
    this->world.Destroy(toggle);
    // Gives the world a frame in which to carry out the destruction before the button is tried.
    this->world.Step(1.0f / 60.0f);
    toggleButton->Click();
    // Still on, so the click no longer reached the service through the destroyed toggle.
    EXPECT_TRUE(TypeParam::IsOn(*this->services));
    TypeParam::Flip(*this->services);  // would repaint through a dangling toggle if still subscribed
    // The service is off by now, yet the pictures must still show on: with the toggle gone, nobody
    // is left to repaint them.
    this->ExpectShows(true);
}

// SfxButton: which tap a click plays.
class RecordingSfx final : public ISfxService {
public:
    // The view refers to the event member below, so this object has to outlive whoever subscribes
    // through it.
    Engine::EventView<> OnSfxEnabledChanged() override { return changed; }
    bool IsSfxEnabled() const override { return true; }
    void ToggleSfxEnabled() override {}
    void PlayUiTapPositive() override { played.push_back("positive"); }
    void PlayUiTapNegative() override { played.push_back("negative"); }
    void PlayUiTapPurchase() override { played.push_back("purchase"); }
    void PlayTileCollected() override { played.push_back("collected"); }
    void PlayGroupCleared() override { played.push_back("cleared"); }
    void PlayRingPassed() override { played.push_back("ring"); }
    void PlayBallCrashed() override { played.push_back("crashed"); }
    Engine::Event<> changed;
    std::vector<std::string> played;
};

class SfxButtonTest : public FeedbackUiFixture {
protected:
    void SetUp() override {
        // The base setup runs first because the next line already uses the container. The fake is
        // registered before any button is made, so that buttons built later receive it.
        FeedbackUiFixture::SetUp();
        container->RegisterInstance<ISfxService>(&sfx);
    }
    Audio::SfxButton* Make(bool positive, bool negative, bool purchase) {
        Engine::GameObject* o = BeginButton("Button");
        auto* b = o->AddComponent<Audio::SfxButton>();
        // The flags are set before EndBuild, as the window data would have them in place when the
        // button comes to life.
        b->isPositive = positive;
        b->isNegative = negative;
        b->isPurchase = purchase;
        world.EndBuild(*o);
        return b;
    }
    RecordingSfx sfx;
};

TEST_F(SfxButtonTest, TheFirstFlagSetPicksTheTap) {
    struct Case {
        bool positive, negative, purchase;
        std::vector<std::string> played;
    };
    // Positive with purchase plays positive, and negative with purchase plays negative, so
    // purchase yields to either. With no flag set the click still succeeds but asks for no sound.
    const Case cases[] = {
        {true, false, false, {"positive"}}, {false, true, false, {"negative"}},
        {false, false, true, {"purchase"}}, {true, false, true, {"positive"}},
        {false, true, true, {"negative"}},  {false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.positive << c.negative << c.purchase);
        // The buttons of earlier passes remain in the world but are not clicked again, so clearing
        // the list is enough to separate the cases.
        sfx.played.clear();
        Audio::SfxButton* b = Make(c.positive, c.negative, c.purchase);
        ASSERT_TRUE(b->GetComponent<Engine::Button>()->Click());
        EXPECT_EQ(sfx.played, c.played);
    }
}

TEST_F(SfxButtonTest, NoTapOnceDestroyed) {
    Audio::SfxButton* b = Make(true, false, false);
    // Fetched while the SfxButton still exists, since the pointer b must not be used once its
    // component has been destroyed.
    Engine::Button* button = b->GetComponent<Engine::Button>();
    world.Destroy(b);
    world.Step(1.0f / 60.0f);
    button->Click();
    EXPECT_TRUE(sfx.played.empty());
}

}  // namespace
}  // namespace Scripts::FeedbackTest
