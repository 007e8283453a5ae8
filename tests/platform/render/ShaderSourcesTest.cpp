#include "platform/render/ShaderSources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/render/MaterialPattern.h"

namespace Engine {
namespace {

struct ShaderCase {
    const char* name;
    const char* (*body)();
    const char* extension;  // glslangValidator picks the stage from it
};

// Every sprite variant the renderer builds: with the glyph atlas or without, 0 to 4 picture slots.
constexpr int kSpriteVariants = 10;
std::string SpriteVariantDefines(int variant) {
    return ShaderSources::SpriteDefines(variant >= kSpriteVariants / 2, variant % (kSpriteVariants / 2));
}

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

// The shader gate runs in CI, so a missing validator fails instead of passing silently.
bool HasValidator() {
    return std::system("command -v glslangValidator > /dev/null 2>&1") == 0;
}
constexpr const char* kNoValidator = "glslangValidator missing: install glslang-tools (scripts/packages.sh)";

class ShaderSourcesDialects : public testing::TestWithParam<std::tuple<ShaderCase, ShaderSources::Dialect>> {
};

// The same bodies must compile as desktop GLSL 3.30 core and as GLSL ES 3.00 (WebGL2).
TEST_P(ShaderSourcesDialects, CompileOffline) {
    ASSERT_TRUE(HasValidator()) << kNoValidator;
    const auto& [shader, dialect] = GetParam();
    const std::string tag = dialect == ShaderSources::Dialect::Es300 ? "es" : "core";
    const bool mesh =
        shader.body == &ShaderSources::MeshVertex || shader.body == &ShaderSources::MeshFragment;
    if (shader.body == &ShaderSources::SpriteFragment) {
        for (int variant = 0; variant < kSpriteVariants; ++variant) {
            const std::string defines = SpriteVariantDefines(variant);
            EXPECT_TRUE(Validates(ShaderSources::WithHeader(shader.body(), dialect, defines),
                                  "sprite_" + tag + "_" + std::to_string(variant), shader.extension))
                << defines;
        }
        return;
    }
    if (!mesh) {
        EXPECT_TRUE(Validates(ShaderSources::WithHeader(shader.body(), dialect),
                              std::string(shader.name) + "_" + tag, shader.extension));
        return;
    }
    // Every variant the renderer can ask for: lit or not, textured or not, each pattern, each with
    // the highlight and rim terms both in or both left out.
    const int patterns = static_cast<int>(EnumInfo<MaterialPattern>::Values().size());
    const int variants = 8 * patterns;
    for (int variant = 0; variant < variants; ++variant) {
        const bool lit = (variant & 1) != 0;
        const bool textured = (variant & 2) != 0;
        const int pattern = (variant / 4) % patterns;
        const bool terms = variant >= 4 * patterns;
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
                                     ShaderCase{"sprite", &ShaderSources::SpriteFragment, ".frag"},
                                     ShaderCase{"composite", &ShaderSources::CompositeVertex, ".vert"},
                                     ShaderCase{"composite", &ShaderSources::CompositeFragment, ".frag"}),
                     testing::Values(ShaderSources::Dialect::Desktop330, ShaderSources::Dialect::Es300)),
    [](const auto& caseInfo) {
        const ShaderCase& shader = std::get<0>(caseInfo.param);
        const bool es = std::get<1>(caseInfo.param) == ShaderSources::Dialect::Es300;
        return std::string(shader.name) + (shader.extension[1] == 'v' ? "Vertex" : "Fragment") +
               (es ? "Es300" : "Core330");
    });

// Compiles both stages of a program and links them the way the driver will: glslangValidator
// rejects a varying whose type differs between the stages, and warnings count as failures.
testing::AssertionResult Links(const std::string& vertex, const std::string& fragment,
                               const std::string& tag) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tiletube_shaders";
    std::filesystem::create_directories(dir);
    const std::filesystem::path vertexFile = dir / (tag + ".vert");
    const std::filesystem::path fragmentFile = dir / (tag + ".frag");
    std::ofstream(vertexFile) << vertex;
    std::ofstream(fragmentFile) << fragment;
    const std::filesystem::path log = dir / (tag + ".link.log");
    const std::string command = "glslangValidator -l " + vertexFile.string() + " " + fragmentFile.string() +
                                " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (status != 0 || output.find("WARNING") != std::string::npos)
        return testing::AssertionFailure() << output;
    return testing::AssertionSuccess();
}

// Declarations "QUALIFIER TYPE NAME;" at the start of a line, as name -> type.
std::map<std::string, std::string> Declared(const std::string& source, const std::string& qualifier) {
    std::map<std::string, std::string> out;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, type, name;
        if (words >> first >> type >> name && first == qualifier && name.back() == ';')
            out[name.substr(0, name.size() - 1)] = type;
    }
    return out;
}

// Every fragment input must be written by the vertex stage under the same name and type; the
// validator's link step checks types only, and a driver fails (or reads zero) on a missing one.
testing::AssertionResult InputsFed(const std::string& vertex, const std::string& fragment) {
    const auto outputs = Declared(vertex, "out");
    for (const auto& [name, type] : Declared(fragment, "in")) {
        const auto it = outputs.find(name);
        if (it == outputs.end())
            return testing::AssertionFailure() << "fragment input " << name << " is not a vertex output";
        if (it->second != type)
            return testing::AssertionFailure() << name << " is " << it->second << " in the vertex stage and "
                                               << type << " in the fragment stage";
    }
    return testing::AssertionSuccess();
}

class ShaderProgramsLink : public testing::TestWithParam<ShaderSources::Dialect> {};

// Each program the renderer links, built as it builds them: both bodies behind their variant's
// defines, so every value a fragment variant reads is one its vertex variant writes.
TEST_P(ShaderProgramsLink, EveryProgramLinksInItsDialect) {
    ASSERT_TRUE(HasValidator()) << kNoValidator;
    const ShaderSources::Dialect dialect = GetParam();
    const std::string tag = dialect == ShaderSources::Dialect::Es300 ? "es" : "core";
    auto check = [&](const char* vertexBody, const char* fragmentBody, const std::string& defines,
                     const std::string& name) {
        const std::string vertex = ShaderSources::WithHeader(vertexBody, dialect, defines);
        const std::string fragment = ShaderSources::WithHeader(fragmentBody, dialect, defines);
        EXPECT_TRUE(InputsFed(vertex, fragment)) << defines;
        EXPECT_TRUE(Links(vertex, fragment, name + "_link_" + tag)) << defines;
    };

    for (int variant = 0; variant < kSpriteVariants; ++variant)
        check(ShaderSources::SpriteVertex(), ShaderSources::SpriteFragment(), SpriteVariantDefines(variant),
              "sprite" + std::to_string(variant));

    check(ShaderSources::CompositeVertex(), ShaderSources::CompositeFragment(), {}, "composite");

    const int patterns = static_cast<int>(EnumInfo<MaterialPattern>::Values().size());
    const int variants = 8 * patterns;
    for (int variant = 0; variant < variants; ++variant) {
        const bool terms = variant >= 4 * patterns;
        check(ShaderSources::MeshVertex(), ShaderSources::MeshFragment(),
              ShaderSources::MeshDefines((variant & 1) != 0, (variant & 2) != 0, (variant / 4) % patterns,
                                         terms, terms),
              "mesh" + std::to_string(variant));
    }
}

INSTANTIATE_TEST_SUITE_P(BothDialects, ShaderProgramsLink,
                         testing::Values(ShaderSources::Dialect::Desktop330, ShaderSources::Dialect::Es300),
                         [](const auto& caseInfo) {
                             return std::string(caseInfo.param == ShaderSources::Dialect::Es300 ? "Es300"
                                                                                                : "Core330");
                         });

}  // namespace
}  // namespace Engine
