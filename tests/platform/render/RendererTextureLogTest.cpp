/*
 * Checks that a texture the renderer cannot load is reported as an error in the trace file. The
 * test writes one valid PNG and several broken ones to a temporary directory, opens a trace there
 * and prepares a material for each picture while a recorder is alive. It then closes the trace,
 * parses it line by line as JSON and compares the error texts with the expected list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/runtime/EngineTraceRecorder.h"
#include "platform/trace/Trace.h"
#include "tests/platform/render/GlContext.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The empty braces build the end-of-stream iterator, so the copy runs to the end of the file; a
// file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The texts of the log lines in a trace file.
std::vector<std::string> LogTexts(const fs::path& trace, const char* level) {
    std::vector<std::string> out;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["e"] == "log" && j["level"] == level)
            out.push_back(j["text"].get<std::string>());
    }
    return out;
}

// A picture the renderer cannot decode is drawn plain, and says so in the log and so in the trace:
// before, the message went straight to stderr and no trace reader ever saw it.
TEST(RendererTextureLog, APictureThatDoesNotDecodeReachesTheLogAndTheTrace) {
    Testing::GlContext* context = Testing::GlContext::Get();
    ASSERT_NE(context, nullptr) << "no GL 3.3 context (is a display available?)";
    context->window.MakeContextCurrent();

    const fs::path dir = fs::temp_directory_path() / "tiletube_texture_log";
    // A failed ASSERT returns before the cleanup at the end, so files from an earlier run may
    // still be here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<unsigned char> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    ASSERT_TRUE(Bitmap::WritePng((dir / "good.png").string(), 2, 2, red.data(), false));
    const std::string png = ReadBytes(dir / "good.png");
    WriteBytes(dir / "text.png", "this is not a picture");
    // The cut falls inside the PNG header chunk: 8 signature bytes, 8 for chunk length and type,
    // then 4 each for width and height make 24.
    WriteBytes(dir / "truncated.png", png.substr(0, 24));
    WriteBytes(dir / "empty.png", "");

    const fs::path trace = dir / "trace.jsonl";
    ASSERT_TRUE(Trace::Open(trace.string()));
    {
        const EngineTraceRecorder recorder;
        context->renderer.SetDataDirectory(dir.string());
        for (const char* picture : {"good.png", "text.png", "truncated.png", "empty.png", "missing.png"}) {
            Material material;
            material.texture = picture;
            context->renderer.Prepare(material);
        }
        // The renderer outlives this directory, so it must stop pointing at it before the files
        // are removed.
        context->renderer.SetDataDirectory(TILETUBE_DATA_DIR);
    }
    Trace::Close();

    // Whole-vector equality also checks order and count: an error for good.png, or a repeated one,
    // fails the test.
    EXPECT_EQ(LogTexts(trace, "error"), (std::vector<std::string>{
                                            "Renderer: cannot load texture text.png; drawing it plain",
                                            "Renderer: cannot load texture truncated.png; drawing it plain",
                                            "Renderer: cannot load texture empty.png; drawing it plain",
                                            "Renderer: cannot load texture missing.png; drawing it plain",
                                        }));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Engine
