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

// Writes source to a file named after tag and runs glslangValidator on it; the log on failure.
testing::AssertionResult Validates(const std::string& source, const std::string& tag, const char* extension) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tiletube_shaders";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (tag + extension);
    {
        std::ofstream out(file);
        out << source;
    }
    const std::filesystem::path log = dir / (tag + ".log");
    const std::string command = "glslangValidator " + file.string() + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (status == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << output;
}

class ShaderSourcesDialects : public testing::TestWithParam<std::tuple<ShaderCase, ShaderSources::Dialect>> {
};

// The same bodies must compile as desktop GLSL 3.30 core and as GLSL ES 3.00 (WebGL2).
TEST_P(ShaderSourcesDialects, CompileOffline) {
    if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "glslangValidator missing";
    const auto& [shader, dialect] = GetParam();
    const std::string tag = dialect == ShaderSources::Dialect::Es300 ? "es" : "core";
    const bool meshFragment = shader.body == &ShaderSources::MeshFragment;
    if (!meshFragment) {
        EXPECT_TRUE(Validates(ShaderSources::WithHeader(shader.body(), dialect),
                              std::string(shader.name) + "_" + tag, shader.extension));
        return;
    }
    // Every variant the renderer can ask for: lit or not, textured or not, each pattern, each with
    // the highlight and rim terms both in or both left out.
    for (int variant = 0; variant < 40; ++variant) {
        const bool lit = (variant & 1) != 0;
        const bool textured = (variant & 2) != 0;
        const int pattern = (variant / 4) % 5;
        const bool terms = variant >= 20;
        const std::string defines = ShaderSources::MeshDefines(lit, textured, pattern, terms, terms);
        EXPECT_TRUE(Validates(ShaderSources::WithHeader(shader.body(), dialect, defines),
                              "mesh_" + tag + "_" + std::to_string(variant), shader.extension))
            << defines;
    }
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
