// The real game's screenshot of its main menu, windowed and offscreen, checked for the shipped look:
// the tube wall around the view, its fogged far end, the ball below the PLAY button, and UI on top.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "platform/math/Color.h"
#include "platform/render/Bitmap.h"
#include "tests/platform/window/GameProcess.h"
#include "tests/platform/window/XDisplay.h"

namespace Engine::Testing {
namespace {

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& os, const Rgb& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// Shipped colours (data/puzzle/materials/MatTubeMeadow.json, MatBallMeadow.json, the CameraRig's fog).
const Color kTube{0.45f, 0.75f, 0.5f, 1.0f};
// How far a wall pixel's hue may stray from the tube colour: its panels, rim light and the themed fog
// tint it.
constexpr float kWallTolerance = 0.1f;
const Color kBall{0.95f, 0.55f, 0.2f, 1.0f};
const Color kFog{0.55f, 0.8f, 0.95f, 1.0f};

Rgb At(const Bitmap& image, float fx, float fy) {
    const int x = std::clamp(static_cast<int>(fx * static_cast<float>(image.width)), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(fy * static_cast<float>(image.height)), 0, image.height - 1);
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

// A lit surface of a material: the pixel is the material's colour scaled by its light, so the
// channels keep the material's proportions (to the brightest channel) within the tolerance.
bool ShadeOf(const Rgb& p, const Color& c, float tolerance, int minBrightest) {
    const float top = std::max({c.r, c.g, c.b});
    const int brightest = std::max({p.r, p.g, p.b});
    if (brightest < minBrightest)
        return false;
    const float b = static_cast<float>(brightest);
    return std::abs(static_cast<float>(p.r) / b - c.r / top) <= tolerance &&
           std::abs(static_cast<float>(p.g) / b - c.g / top) <= tolerance &&
           std::abs(static_cast<float>(p.b) / b - c.b / top) <= tolerance;
}

bool Near(const Rgb& p, const Color& c, int tolerance) {
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return std::abs(p.r - channel(c.r)) <= tolerance && std::abs(p.g - channel(c.g)) <= tolerance &&
           std::abs(p.b - channel(c.b)) <= tolerance;
}

// Pixels of a region, in screen fractions from the top-left, that satisfy pred.
template <class Pred>
int Count(const Bitmap& image, float x0, float y0, float x1, float y1, Pred pred) {
    int n = 0;
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
        for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x)
            if (pred(At(image, (static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h)))
                ++n;
    return n;
}

int Area(const Bitmap& image, float x0, float y0, float x1, float y1) {
    return static_cast<int>((x1 - x0) * static_cast<float>(image.width)) *
           static_cast<int>((y1 - y0) * static_cast<float>(image.height));
}

// Everything that must hold for the main menu's picture; empty when it does, else what is wrong.
std::string CheckMainMenu(const Bitmap& image) {
    std::ostringstream problems;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * image.height * 4)
        return "no picture";

    // Inside the tube, its wall fills every corner of the view (the bottom ones are taken just above
    // the publisher's test banner strip, which covers the lowest 8% of the screen).
    const std::pair<float, float> corners[] = {
        {0.005f, 0.005f}, {0.995f, 0.005f}, {0.005f, 0.9f}, {0.995f, 0.9f}};
    for (auto [fx, fy] : corners) {
        const Rgb p = At(image, fx, fy);
        if (!ShadeOf(p, kTube, kWallTolerance, 60))
            problems << "corner " << fx << "," << fy << " is " << p << ", not the tube wall; ";
    }
    // The tube's far end, up the view's axis just above the stage badge, vanishes into the fog.
    const int fogged =
        Count(image, 0.45f, 0.045f, 0.55f, 0.075f, [](const Rgb& p) { return Near(p, kFog, 12); });
    if (fogged < Area(image, 0.45f, 0.045f, 0.55f, 0.075f) / 20)
        problems << "the far end shows no fog (" << fogged << " pixels, centre " << At(image, 0.5f, 0.06f)
                 << "); ";
    // Most of the view is the lit wall.
    const int wall = Count(image, 0.0f, 0.0f, 1.0f, 1.0f,
                           [](const Rgb& p) { return ShadeOf(p, kTube, kWallTolerance, 60); });
    if (wall < Area(image, 0.0f, 0.0f, 1.0f, 1.0f) * 3 / 10)
        problems << "only " << wall << " pixels of tube wall; ";
    // The ball rests at the bottom of the tube, in the middle of the screen, clear of the menu.
    const int ball =
        Count(image, 0.45f, 0.47f, 0.55f, 0.53f, [](const Rgb& p) { return ShadeOf(p, kBall, 0.07f, 120); });
    if (ball < Area(image, 0.45f, 0.47f, 0.55f, 0.53f) / 4)
        problems << "no ball in the middle of the screen (" << ball << " pixels, centre "
                 << At(image, 0.5f, 0.5f) << "); ";
    // UI, tiles, shadows and shading: a real frame has many colours.
    std::set<int> colours;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        colours.insert((image.pixels[i] >> 3) << 10 | (image.pixels[i + 1] >> 3) << 5 |
                       (image.pixels[i + 2] >> 3));
    if (colours.size() < 200)
        problems << "only " << colours.size() << " distinct colours; ";
    return problems.str();
}

// A frame that never drew the scene fails every check that matters.
TEST(GameScreenshotCheck, RejectsAFrameOfOnlyTheClearColour) {
    Bitmap blank;
    blank.width = 540;
    blank.height = 960;
    blank.pixels.assign(std::size_t(blank.width) * blank.height * 4, 255);
    for (std::size_t i = 0; i < blank.pixels.size(); i += 4) {
        blank.pixels[i] = 48;  // the camera's default clear colour (0.19, 0.30, 0.47)
        blank.pixels[i + 1] = 77;
        blank.pixels[i + 2] = 120;
    }
    const std::string problems = CheckMainMenu(blank);
    EXPECT_NE(problems.find("corner"), std::string::npos) << problems;
    EXPECT_NE(problems.find("fog"), std::string::npos) << problems;
    EXPECT_NE(problems.find("ball"), std::string::npos) << problems;
    EXPECT_NE(problems.find("distinct"), std::string::npos) << problems;
}

struct ShotCase {
    const char* name;
    std::vector<std::string> args;
    int width, height;  // expected picture size
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class GameScreenshot : public testing::TestWithParam<ShotCase> {};

// The game writes the picture of frame 60 of its main menu, windowed or drawn offscreen at --screen.
TEST_P(GameScreenshot, ShowsTheTubeItsFarEndAndTheBall) {
    const ShotCase& c = GetParam();
    if (!XDisplay::Shared().IsOpen())
        GTEST_SKIP() << "no X display (run under xvfb-run)";
    const std::string png =
        (std::filesystem::current_path() / (std::string("screenshot_") + c.name + ".png")).string();
    std::filesystem::remove(png);
    GameProcess game;
    GameProcess::Options options;
    options.args = {"--prefs", ":memory:", "--screenshot", png, "--screenshot-frame", "60", "--frames", "62"};
    options.args.insert(options.args.end(), c.args.begin(), c.args.end());
    options.outputPath = ScratchPath("rendercheck_shot_", ".txt");
    ASSERT_TRUE(game.Start(options));
    const int status = game.Wait(60.0);
    const std::string output = game.Output();
    std::filesystem::remove(options.outputPath);
    ASSERT_EQ(status, 0) << output;

    Bitmap image;
    ASSERT_TRUE(Bitmap::Load(png, image)) << png << "\n" << output;
    std::printf("screenshot: %s\n", png.c_str());
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(CheckMainMenu(image), "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GameScreenshot,
    testing::Values(ShotCase{"Windowed", {}, 540, 960}, ShotCase{"Offscreen", {"--headless"}, 1080, 1920},
                    ShotCase{"OffscreenSmall", {"--headless", "--screen", "360x640"}, 360, 640}),
    [](const testing::TestParamInfo<ShotCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace Engine::Testing
