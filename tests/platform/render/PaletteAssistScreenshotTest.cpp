// The colour-blind palette assist as a player sees it: switched on in the assists panel over the
// menu, the goal icons of the stage laid out behind it take the palette's colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Bitmap.h"
#include "tests/platform/window/GameProcess.h"
#include "tests/platform/window/XDisplay.h"

namespace Engine::Testing {
namespace {

// Reads from the data folder beside the tests folder, so the test compares against the shipped
// files rather than copies. A file that is missing or malformed makes parse throw, which fails the
// test at once.
nlohmann::json ReadDataJson(const std::string& relative) {
    std::ifstream in(std::string(TILETUBE_TEST_DIR) + "/../data/" + relative);
    return nlohmann::json::parse(in);
}

// Takes the first three elements as red, green and blue and fixes alpha at 1, so the array must
// hold at least three numbers and a fourth is ignored.
Color PaletteColourOf(const nlohmann::json& rgb) {
    return {rgb[0].get<float>(), rgb[1].get<float>(), rgb[2].get<float>(), 1.0f};
}

// Straight-line distance in RGB with channels from 0 to 1, alpha left out. Black to white is about
// 1.73, and the 0.06 used below is about 15 steps of 255 in a single channel.
float ColourDistance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The share of a rectangle of the picture (x, y from the bottom-left, as snapshots give them) whose
// colour is within 0.06 of a colour.
float ShareNear(const Bitmap& image, const nlohmann::json& rect, const Color& colour) {
    const int x0 = static_cast<int>(rect[0].get<float>());
    const int w = static_cast<int>(rect[2].get<float>());
    const int h = static_cast<int>(rect[3].get<float>());
    // Turns the rectangle's bottom-up y into the picture's top-down row. In a picture 640 high, y
    // = 500 and height 40 give 640 - 500 - 40 = 100, so rows 100 to 139 are read.
    const int top = image.height - static_cast<int>(rect[1].get<float>()) - h;
    int near = 0;
    int all = 0;
    // The bounds are cut to the picture, so a rectangle partly off the screen is judged by its
    // visible pixels and no index leaves the buffer.
    for (int y = std::max(0, top); y < std::min(image.height, top + h); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + w); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            const Color c{image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f,
                          image.pixels[i + 2] / 255.0f, 1.0f};
            ++all;
            near += ColourDistance(c, colour) < 0.06f;
        }
    // A rectangle with no visible pixel gives 0 instead of dividing by zero, which fails the check
    // that the wanted colour covers more than 0.15.
    return all > 0 ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
}

TEST(PaletteAssistScreenshot, TheAssistsPanelSwitchGivesTheGoalIconsThePalettesColours) {
    if (!XDisplay::Shared().IsOpen())
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    // Stage 4 collects berries and leaves.
    const nlohmann::json palette = ReadDataJson("puzzle/ColourBlindPalette.json");
    std::map<std::string, Color> paletteColour;
    for (const auto& entry : palette["colours"])
        paletteColour[entry["material"]] = PaletteColourOf(entry["color"]);
    // The order matters: the icons found in the trace are matched to these names by index.
    const std::vector<std::string> kinds = {"MatTileBerry", "MatTileLeaf"};
    // Settings, assists, the palette switch, back out twice, then play.
    const std::string switchOn =
        "{\"f\": 20, \"tap\": \"SettingsOpenButton\"}\n{\"f\": 50, \"tap\": \"AssistsButton\"}\n"
        "{\"f\": 80, \"tap\": \"ColourBlindButton\"}\n{\"f\": 85, \"key\": 27}\n{\"f\": 115, \"key\": 27}\n";
    // The run with the switch off is the control. It shows that the icons carry the shipped
    // colours by default, so the second run's change comes from the switch.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "palette on" : "palette off");
        const std::string base = ScratchPath("palette_shot_", "");
        const std::string png = base + ".png";
        const std::string input = base + ".jsonl";
        const std::string trace = base + "_trace.jsonl";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the game starts. Both runs tap play at frame 150, after the last
        // switch step at 115, so they reach the snapshot on the same schedule.
        std::ofstream(input) << (on ? switchOn : std::string())
                             << "{\"f\": 150, \"tap\": \"StartGameButton\"}\n"
                             << "{\"f\": 190, \"snapshot\": \"play\"}\n";
        GameProcess game;
        GameProcess::Options options;
        // The screenshot is set to frame 190, the same as the scripted snapshot, so the icon
        // rectangles from the trace describe that very picture. The run ends at 192, beyond both.
        options.args = {"--headless",
                        "--prefs",
                        ":memory:",
                        "--pref-int",
                        "CurrentStage=3",
                        "--input",
                        input,
                        "--trace",
                        trace,
                        "--screen",
                        "360x640",
                        "--screenshot",
                        png,
                        "--screenshot-frame",
                        "190",
                        "--frames",
                        "192"};
        options.outputPath = base + ".txt";
        ASSERT_TRUE(game.Start(options));
        const int status = game.Wait(60.0);
        const std::string output = game.Output();
        ASSERT_EQ(status, 0) << output;
        Bitmap image;
        ASSERT_TRUE(Bitmap::Load(png, image)) << output;
        std::vector<nlohmann::json> icons;
        std::istringstream lines(ReadFile(trace));
        for (std::string line; std::getline(lines, line);) {
            // Each trace line is a JSON document of its own. The defaulted lookups let lines
            // without an event name, and objects without a path, pass by instead of throwing.
            const auto j = nlohmann::json::parse(line);
            if (j.value("e", "") == "snapshot")
                for (const auto& object : j["objects"])
                    if (object.value("path", "") == "UI/GameplayWindow/GoalsArea/GoalWidget/Icon")
                        icons.push_back(object["rect"]);
        }
        // The picture and the icon rectangles are in memory by now, so the checks below no longer
        // need the files.
        for (const std::string& path : {png, input, trace, options.outputPath})
            std::filesystem::remove(path);
        // Must stop the test on a mismatch, because the loop indexes icons by the position in
        // kinds.
        ASSERT_EQ(icons.size(), kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            SCOPED_TRACE(kinds[i]);
            const Color shipped =
                PaletteColourOf(ReadDataJson("puzzle/materials/" + kinds[i] + ".json")["color"]);
            // Checked before the lookup, since operator[] on a map would quietly insert a default
            // colour for a missing name.
            ASSERT_TRUE(paletteColour.count(kinds[i]));
            const Color wanted = on ? paletteColour[kinds[i]] : shipped;
            const Color other = on ? shipped : paletteColour[kinds[i]];
            // The icon's ground inside the kind's outline shows the colour; nothing of the other.
            EXPECT_GT(ShareNear(image, icons[i], wanted), 0.15f);
            // Exact equality is sound here: the share is 0 only when no pixel matched, so a single
            // pixel within 0.06 of the other colour fails.
            EXPECT_EQ(ShareNear(image, icons[i], other), 0.0f);
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
