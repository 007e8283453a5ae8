/*
 * Builds a small playable ball run for tests: SetUp loads the templates and fills the configs,
 * Compose binds the services and steps one frame, and Step then drives the world frame by frame
 * with a chosen pointer state. A test can change the configs between SetUp and Compose, since the
 * installers get them only in Compose. The configs, the stage and the materials are fixture
 * members handed on by pointer, so they last for the whole test. ErrorLog stands apart and
 * collects error lines for a test to check.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ball_run/BallRunTypes.h"
#include "ball_run/ball/BallInstaller.h"
#include "ball_run/ball/BallService.h"
#include "ball_run/camera/CameraInstaller.h"
#include "ball_run/camera/CameraService.h"
#include "ball_run/environment/EnvironmentInstaller.h"
#include "ball_run/environment/EnvironmentService.h"
#include "ball_run/playercontrol/PlayerControlInstaller.h"
#include "ball_run/playercontrol/PlayerControlService.h"
#include "frame/FrameTypes.h"
#include "frame/gameloop/PlayerLoopInstaller.h"
#include "frame/stages/StagesService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/container/Container.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/render/Material.h"
#include "platform/runtime/PlatformTypes.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/themes/ThemesInstaller.h"
#include "shared/SharedTypes.h"
#include "shared/themes/ThemeConfig.h"
#include "tests/frame/fixture/ShippedCoreFixture.h"
#include "tests/frame/fixture/StandalonePause.h"

namespace BallRunTest {

using Engine::Vector3;

// Records every error line of the log while it lives.
class ErrorLog {
public:
    // The sink captures this, so the object has to stay at the address where it was built until
    // the destructor removes the sink.
    ErrorLog() {
        Engine::Log::SetEcho(false);
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, const std::string& text) {
            if (level == Engine::LogLevel::Error)
                lines.push_back(text);
        });
    }
    ~ErrorLog() {
        // The sink goes first, because it writes into lines, which is destroyed right after this
        // body. Echo is then set to on, not to whatever it was before the constructor.
        Engine::Log::RemoveSink(_sink);
        Engine::Log::SetEcho(true);
    }
    std::vector<std::string> lines;

private:
    int _sink = 0;
};

// A world composed like the core scene, with the ball run's services bound by their installers
// and configs built here. The templates are the small ones of tests/ball_run/fixture.
class BallRunFixture : public ::testing::Test {
protected:
    // Sixty steps make one second of world time.
    static constexpr float kFrame = 1.0f / 60.0f;  // seconds, the headless frame

    BallRunFixture() : database(std::string(TILETUBE_TEST_DIR) + "/ball_run/fixture") {}

    void SetUp() override {
        // The types have to be registered before LoadAll, which needs them to read the components
        // and assets named in the data.
        Engine::RegisterPlatformTypes();
        Scripts::RegisterFrameTypes();
        Scripts::RegisterSharedTypes();
        Scripts::RegisterPuzzleTypes();
        Scripts::RegisterBallRunTypes();
        Engine::DataErrors errors;
        database.LoadAll(errors);
        // A fatal failure here leaves SetUp at once and the test body does not run, but TearDown
        // still does.
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        Engine::PlayerPrefs::SetStore(&store);
        Engine::Input::Reset();
        Engine::Screen::SetSize(1080, 1920);

        // Three separate materials, so a test can tell by address which one a renderer was given.
        theme.ballMaterial = &ballMaterial;
        theme.environmentMaterial = &tubeMaterial;
        theme.platformMaterial = &platformMaterial;
        theme.cameraColor = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        stage.theme = &theme;
        stages.push_back(&stage);

        // The prefabs are looked up by template name, so this has to follow LoadAll.
        environment.prefab.SetAsset(database.FindTemplate("TestTube"));
        ball.prefab.SetAsset(database.FindTemplate("TestBall"));
        camera.cameraViewPrefab.SetAsset(database.FindTemplate("TestCameraRig"));
        AddState(mainMenu, "MainMenu", {0, -1, 0}, 13, {20, 0, 0}, {0.3f, 250}, 62);
        AddState(gameplay, "Gameplay", {0, -2, 0}, 10, {15, 0, 0}, {0.5f, 200}, 70);
        AddState(success, "StageFinishedSuccess", {0, 0, 4}, 16, {25, 0, 0}, {0.3f, 250}, 60);
        AddState(failure, "StageFinishedFailure", {0, -3, 0}, 8, {28, 0, 0}, {0.3f, 200}, 55);
        control.handledPhysicalButtons = {27};
    }

    void TearDown() override {
        // The world is emptied while the store and the container's services still exist, so
        // components being destroyed can still reach them. The store is unset last, because it
        // dies with the fixture and PlayerPrefs would keep a dangling pointer into the next test.
        world.Clear();
        Engine::Input::Reset();
        Engine::PlayerPrefs::SetStore(nullptr);
    }

    // Only fills s in; Compose is what lists the states in the camera config. All five change
    // speeds are the same, so the states differ just in their id and target values.
    static void AddState(Scripts::Camera::CameraStateConfig& s, const char* id, Vector3 offset,
                         float distance, Vector3 rotation, Engine::Vector2 clipping, float fov) {
        s.stateId = id;
        s.movementOffset = offset;
        s.distance = distance;
        s.rotation = rotation;
        s.clipping = clipping;
        s.fieldOfView = fov;
        s.movementChangeSpeed = 3.0f;
        s.distanceChangeSpeed = 3.0f;
        s.rotationChangeSpeed = 3.0f;
        s.clippingChangeSpeed = 3.0f;
        s.fieldOfViewChangeSpeed = 3.0f;
    }

    // Composes in the core scene's installer order, then lets the stage spawner spawn the stage.
    void Compose(bool spawn = true) {
        // Appends to the config, so Compose is meant to be called once per test.
        for (auto* state : {&mainMenu, &gameplay, &success, &failure})
            camera.cameraStates.push_back(state);
        // Can be a local because the installers are used only inside this call; the others are
        // members, which a test can reach.
        Scripts::GameLoop::PlayerLoopInstaller loopInstaller;
        themesInstaller.config = &themesConfig;
        environmentInstaller.config = &environment;
        controlInstaller.config = &control;
        cameraInstaller.config = &camera;
        ballInstaller.config = &ball;
        const std::map<std::string, Engine::Installer*> installers = {
            {"PlayerLoopInstaller", &loopInstaller},         {"ThemesInstaller", &themesInstaller},
            {"EnvironmentInstaller", &environmentInstaller}, {"PlayerControlInstaller", &controlInstaller},
            {"CameraInstaller", &cameraInstaller},           {"BallInstaller", &ballInstaller},
        };
        // StagesInstaller is named here but has no entry in the map: it takes its place in the
        // order, and the loop below binds its services by hand.
        std::vector<std::string> names{"StagesInstaller"};
        for (const auto& [name, installer] : installers)
            names.push_back(name);
        // The game's installers over this fixture's configs, in the shipped core scene's order; the
        // stage flow runs over the fixture's one stage.
        for (const std::string& name : ShippedCore::InShippedOrder(names)) {
            // Handled before the map look-up, since at() would throw for this name. The stage list
            // is registered as an instance, so the service works on the fixture's own one-stage
            // list.
            if (name == "StagesInstaller") {
                container.RegisterInstance<Scripts::Stages::StageList>(&stages);
                container.Bind<Scripts::Stages::IStagesService, Scripts::Stages::StagesService>(
                    Engine::Creation::OnFirstRequest);
            } else {
                installers.at(name)->InstallBindings(container);
                // Pause is bound right after the player loop, so its place in the order follows
                // that installer.
                if (name == "PlayerLoopInstaller")
                    TestSupport::BindPause(container, pauseConfig);
            }
        }
        // Comes after the whole loop, so a service created here can ask for one bound by any of
        // the installers.
        container.CreateEagerServices();
        // With spawn false a test can look at the composed services before any frame has run, and
        // has to call Step itself to get the stage.
        if (spawn)
            Step();  // the stage spawner spawns on its first frame
    }

    // One frame with the pointer released.
    void Step() { Step(false, 0.0f, 0.0f); }
    // One frame with the pointer held (or not) at (x, y) screen pixels.
    void Step(bool held, float x, float y) {
        // The pointer is set before the world steps, so components see it within the same frame.
        // Step(true, 540, 960) followed by Step() is a press at the screen centre held for one
        // frame and then released.
        Engine::Input::BeginFrame();
        Engine::Input::SetPointer(held, x, y);
        world.Step(kFrame);
    }

    Scripts::Stages::IStagesService& stagesService() {
        return container.Resolve<Scripts::Stages::IStagesService>();
    }
    // The container knows the service by its interface; the cast gives tests the concrete class.
    // static_cast checks nothing at run time, so this and the accessors below hold only while the
    // installers bind exactly these classes, and only after Compose.
    Scripts::Environment::EnvironmentService& environmentService() {
        return static_cast<Scripts::Environment::EnvironmentService&>(
            container.Resolve<Scripts::Environment::IEnvironmentService>());
    }
    Scripts::PlayerControl::PlayerControlService& controlService() {
        return static_cast<Scripts::PlayerControl::PlayerControlService&>(
            container.Resolve<Scripts::PlayerControl::IPlayerControlService>());
    }
    Scripts::Camera::CameraService& cameraService() {
        return static_cast<Scripts::Camera::CameraService&>(
            container.Resolve<Scripts::Camera::ICameraService>());
    }
    Scripts::Ball::BallService& ballService() {
        return static_cast<Scripts::Ball::BallService&>(container.Resolve<Scripts::Ball::IBallService>());
    }
    // Asks the service afresh on each call, so no pointer to the view is kept in the fixture.
    Scripts::Ball::BallView& ballView() { return ballService().Ball(); }
    Scripts::Camera::CameraView& rig() { return cameraService().GetCameraView(); }

    // Members are destroyed in reverse order: the container goes before pauseConfig, the store,
    // the database and, last of all, the world. Keep that in mind when adding or moving a member.
    Engine::World world;
    Engine::AssetDatabase database;
    // An in-memory SQLite database: each test starts with no stored settings and leaves no file
    // behind.
    Engine::SqlitePrefsStore store{":memory:"};
    Scripts::Pause::PauseConfig pauseConfig;  // before the container: the service keeps it
    Engine::Container container;

    Engine::Material ballMaterial, tubeMaterial, platformMaterial;
    Scripts::Themes::ThemeConfig theme;
    Scripts::Stages::StageConfig stage;
    Scripts::Stages::StageList stages;

    Scripts::Themes::ThemesConfig themesConfig;
    Scripts::Environment::EnvironmentConfig environment;
    Scripts::PlayerControl::PlayerControlConfig control;
    Scripts::Camera::CameraConfig camera;
    Scripts::Camera::CameraStateConfig mainMenu, gameplay, success, failure;
    Scripts::Ball::BallConfig ball;

    Scripts::Themes::ThemesInstaller themesInstaller;
    Scripts::Environment::EnvironmentInstaller environmentInstaller;
    Scripts::PlayerControl::PlayerControlInstaller controlInstaller;
    Scripts::Camera::CameraInstaller cameraInstaller;
    Scripts::Ball::BallInstaller ballInstaller;
};

// Angle in degrees between a rotation and a turn of zDegrees about the z axis.
inline float DegreesFromZTurn(const Engine::Quaternion& q, float zDegrees) {
    // Compares whole rotations, so a tilt about x or y counts as well: a pure 90 degree z turn
    // against zDegrees 60 gives 30, and 0 means the two match fully.
    return Engine::Quaternion::Angle(q, Engine::Quaternion::Euler(0.0f, 0.0f, zDegrees));
}

}  // namespace BallRunTest
