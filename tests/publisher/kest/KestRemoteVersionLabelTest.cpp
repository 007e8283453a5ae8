#include "publisher/kest/KestRemoteVersionLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/IApplication.h"
#include "platform/runtime/Device.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

namespace Scripts::KEST {
namespace {

// An application that reports a chosen version.
class VersionedApplication final : public Engine::IApplication {
public:
    explicit VersionedApplication(std::string version) : _version(std::move(version)) {}
    std::string SystemLanguage() const override { return "en-us"; }
    std::string Version() const override { return _version; }
    bool OpenUrl(const std::string&) override { return false; }
    void Quit() override {}
    bool IsQuitRequested() const override { return false; }
    Engine::EventView<const std::string&> OnOpenUrl() override { return _openUrl; }
    Engine::EventView<> OnQuit() override { return _quit; }

private:
    std::string _version;
    // Present only so that the interface's event accessors have something to return; nothing here
    // raises them.
    Engine::Event<const std::string&> _openUrl;
    Engine::Event<> _quit;
};

// Replaces the list with flags named F0, F1 and so on, in the order of the given states.
void SetFlags(KestRemoteConfig& config, const std::vector<bool>& states) {
    config.configurableFeatures.clear();
    int i = 0;
    for (bool s : states)
        config.configurableFeatures.push_back({"F" + std::to_string(i++), s});
}

TEST(KestRemoteVersionLabelTest, ShowsTheVersionAndTheFlagsInListOrder) {
    VersionedApplication app("1.4");
    Engine::Device::Set(&app, nullptr, nullptr);
    struct Case {
        std::vector<bool> flags;
        std::string text;
    };
    const Case cases[] = {
        {{true, false, true}, "v.1.4 - 1.0.1"},
        {{}, "v.1.4 - "},
        {{false}, "v.1.4 - 0"},
    };
    Engine::World world;
    for (const Case& c : cases) {
        KestRemoteConfig config;
        SetFlags(config, c.flags);
        Engine::GameObject* o = world.CreateObject("Version");
        // The label needs its text component and config file before it starts. The text is read
        // right after EndBuild with no frame in between, so composing has to happen during the
        // build.
        world.BeginBuild(*o);
        auto* text = o->AddComponent<Engine::Text>();
        o->AddComponent<KestRemoteVersionLabel>()->configFile = &config;
        world.EndBuild(*o);
        EXPECT_EQ(text->GetText(), c.text);
        // Removes the label before `config`, a local of this pass that it points to, goes out of
        // scope.
        world.Clear();
    }
    // The device was given a pointer to a local, so it must be cleared before `app` is destroyed.
    Engine::Device::Set(nullptr, nullptr, nullptr);
}

// Flags are read when the text is composed, so a state changed beforehand shows: F1 turned on
// gives "0.1". A null config leaves the part after the dash empty, just like an empty list.
TEST(KestRemoteVersionLabelTest, ReadsTheSettledFlagsAndCopesWithoutAList) {
    KestRemoteConfig config;
    SetFlags(config, {false, false});
    config.SetFeatureState("F1", true);  // as the remote step leaves it
    EXPECT_EQ(KestRemoteVersionLabel::Compose("2.0.3", &config), "v.2.0.3 - 0.1");
    EXPECT_EQ(KestRemoteVersionLabel::Compose("2.0.3", nullptr), "v.2.0.3 - ");
}

}  // namespace
}  // namespace Scripts::KEST
