/*
 * Two installers each tie a config asset to a service, and the tests check what they put into a
 * container and what they report when the config is absent. InstallBindings only registers; the
 * services are built later by CreateEagerServices, which also honours the build-after named in the
 * installer's template arguments.
 */
#include "platform/container/ServiceInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> g_made;

class TubeConfig final : public Asset {};
class EdgeConfig final : public Asset {};

class ITube {
public:
    virtual ~ITube() = default;
};
class IEdge {
public:
    virtual ~IEdge() = default;
};
class Tube final : public ITube {
public:
    void Construct(TubeConfig& config) {
        seen = &config;
        g_made.push_back("Tube");
    }
    // Keeps the address of the received config, to show that the installer passed on its own
    // object and not a copy.
    TubeConfig* seen = nullptr;
};
class Edge final : public IEdge {
public:
    void Construct(EdgeConfig&) { g_made.push_back("Edge"); }
};

// Built after the edge, which it does not receive.
class TubeInstaller final
    : public ServiceInstaller<TubeConfig, ITube, Tube, Creation::Eager, BuiltAfter<IEdge>> {};
class EdgeInstaller final : public ServiceInstaller<EdgeConfig, IEdge, Edge, Creation::OnFirstRequest> {};

}  // namespace

TEST(ServiceInstaller, RegistersItsConfigBindsItsServiceAndKeepsItsBuildAfter) {
    g_made.clear();
    TubeConfig tubeConfig;
    EdgeConfig edgeConfig;
    TubeInstaller tube;
    tube.config = &tubeConfig;
    EdgeInstaller edge;
    edge.config = &edgeConfig;
    Container c;
    tube.InstallBindings(c);  // listed first, built second
    edge.InstallBindings(c);
    EXPECT_TRUE(g_made.empty()) << "installing builds nothing";
    c.CreateEagerServices();
    // The edge is bound for its first request, yet it is built here and before the tube, because
    // the tube's build-after asks for it.
    EXPECT_EQ(g_made, (std::vector<std::string>{"Edge", "Tube"}));
    EXPECT_EQ(static_cast<Tube&>(c.Resolve<ITube>()).seen, &tubeConfig);
    EXPECT_EQ(&c.Resolve<EdgeConfig>(), &edgeConfig);
}

TEST(ServiceInstaller, AMissingConfigIsALoadErrorOnItsField) {
    const std::pair<Installer*, const char*> cases[] = {
        {new TubeInstaller, "expected a TubeConfig"},
        {new EdgeInstaller, "expected an EdgeConfig"},
    };
    for (const auto& [installer, expected] : cases) {
        std::vector<std::string> errors;
        installer->OnLoaded([&](const std::string& field, const std::string& problem) {
            errors.push_back(field + ": " + problem);
        });
        // Exactly one error is expected, such as "config: expected a TubeConfig", with the article
        // fitting the type name.
        EXPECT_EQ(errors, (std::vector<std::string>{std::string("config: ") + expected}));
        delete installer;
    }
}
