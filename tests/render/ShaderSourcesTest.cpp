#include "platform/render/ShaderSources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

struct ShaderCase {
    const char* name;
    const char* (*body)();
    const char* extension;  // glslangValidator picks the stage from it
};

class ShaderSourcesDialects : public testing::TestWithParam<std::tuple<ShaderCase, ShaderSources::Dialect>> {
};

// The same bodies must compile as desktop GLSL 3.30 core and as GLSL ES 3.00 (WebGL2).
TEST_P(ShaderSourcesDialects, CompileOffline) {
    if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "glslangValidator missing";
    const auto& [shader, dialect] = GetParam();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tiletube_shaders";
    std::filesystem::create_directories(dir);
    const std::string tag = dialect == ShaderSources::Dialect::Es300 ? "es" : "core";
    const std::filesystem::path file = dir / (std::string(shader.name) + "_" + tag + shader.extension);
    {
        std::ofstream out(file);
        out << ShaderSources::WithHeader(shader.body(), dialect);
    }
    const std::filesystem::path log = dir / (std::string(shader.name) + "_" + tag + ".log");
    const std::string command = "glslangValidator " + file.string() + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << output;
}

INSTANTIATE_TEST_SUITE_P(
    AllShaders, ShaderSourcesDialects,
    testing::Combine(testing::Values(ShaderCase{"mesh", &ShaderSources::MeshVertex, ".vert"},
                                     ShaderCase{"mesh", &ShaderSources::MeshFragment, ".frag"},
                                     ShaderCase{"sprite", &ShaderSources::SpriteVertex, ".vert"},
                                     ShaderCase{"sprite", &ShaderSources::SpriteFragment, ".frag"}),
                     testing::Values(ShaderSources::Dialect::Desktop330, ShaderSources::Dialect::Es300)),
    [](const auto& info) {
        const ShaderCase& shader = std::get<0>(info.param);
        const bool es = std::get<1>(info.param) == ShaderSources::Dialect::Es300;
        return std::string(shader.name) + (shader.extension[1] == 'v' ? "Vertex" : "Fragment") +
               (es ? "Es300" : "Core330");
    });

}  // namespace
}  // namespace Engine
