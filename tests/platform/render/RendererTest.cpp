#include "platform/render/GlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/render/Bitmap.h"
#include "platform/render/Font.h"
#include "platform/render/LoadingScreen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/RenderTarget.h"
#include "tests/platform/render/GlContext.h"

namespace Engine {
namespace {

struct Rgb {
    int r, g, b;
};

constexpr int kWidth = 540;
constexpr int kHeight = 960;

int Channel(float c) {
    return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

bool Near(const Rgb& p, const Color& c, int tolerance) {
    return std::abs(p.r - Channel(c.r)) <= tolerance && std::abs(p.g - Channel(c.g)) <= tolerance &&
           std::abs(p.b - Channel(c.b)) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, const Rgb& p) {
    return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        context = Testing::GlContext::Get();
        ASSERT_NE(context, nullptr) << "no GL 3.3 context (is a display available?)";
        context->window.MakeContextCurrent();
        frame.camera.background = {0.10f, 0.12f, 0.20f, 1.0f};
    }

    // Renders frame offscreen at width x height and reads it back, bottom row first.
    void RenderOffscreen(int width = kWidth, int height = kHeight) {
        ASSERT_TRUE(target.Create(width, height));
        target.Bind();
        renderer().Render(frame, width, height);
        ASSERT_TRUE(renderer().ReadPixels(width, height, pixels));
        RenderTarget::BindDefault();
        pixelsWidth = width;
    }

    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * pixelsWidth + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Pixel where a world point lands.
    Rgb AtWorld(const Vector3& world) const {
        const Vector3 v = frame.camera.WorldToViewportPoint(world, static_cast<float>(kWidth) / kHeight);
        return At(static_cast<int>(v.x * kWidth), static_cast<int>(v.y * kHeight));
    }

    GlRenderer& renderer() { return context->renderer; }

    Testing::GlContext* context = nullptr;
    RenderFrame frame;
    RenderTarget target;
    std::vector<unsigned char> pixels;
    int pixelsWidth = 0;
};

// The game's look in one frame: a long tube seen from just outside its open end, a ball near the
// bottom, rings of platforms on the wall, a tile, a trail, particles, a 3D label and UI on top.
class RendererDemoScene : public RendererTest {
protected:
    static constexpr float kDiameter = 15.0f;
    static constexpr float kLength = 200.0f;

    Material tube, ball, platform, tile, trailLight;
    const Vector3 ballPosition{0.0f, -6.9f, 6.0f};
    const Color fog{0.55f, 0.75f, 0.95f, 1.0f};
    const Color text{1.0f, 1.0f, 1.0f, 1.0f};
    const ScreenRect panel{20.0f, 840.0f, 500.0f, 90.0f};
    const ScreenRect badge{20.0f, 20.0f, 120.0f, 60.0f};

    void Build() {
        MeshLibrary& meshes = MeshLibrary::Shared();
        tube.color = {0.95f, 0.85f, 0.70f, 1.0f};
        ball.color = {0.90f, 0.15f, 0.15f, 1.0f};
        platform.color = {1.0f, 0.55f, 0.10f, 1.0f};
        tile.color = {0.3f, 0.85f, 0.4f, 1.0f};

        frame.camera.position = {0.0f, -1.0f, -16.0f};
        frame.camera.rotation = Quaternion::Euler(4.0f, 0.0f, 0.0f);
        frame.camera.fieldOfView = 60.0f;
        frame.camera.farClip = 500.0f;
        frame.light.rotation = Quaternion::Euler(50.0f, 20.0f, 0.0f);
        frame.light.fog = true;
        frame.light.fogColor = fog;
        frame.light.fogStart = 30.0f;
        frame.light.fogEnd = 180.0f;

        frame.AddDraw(*meshes.Find("Tube"), tube,
                      DrawItem::Trs({0.0f, 0.0f, kLength * 0.5f}, Quaternion::Identity(),
                                    {kDiameter, kDiameter, kLength}));
        frame.AddDraw(*meshes.Find("Sphere"), ball,
                      DrawItem::Trs(ballPosition, Quaternion::Identity(), Vector3::One() * 1.2f));
        const Mesh& piece = meshes.Platform(40.0f, 0.04f, 0.12f);
        for (int ring = 0; ring < 8; ++ring) {
            for (int slot = 0; slot < 8; ++slot) {
                if ((slot + ring) % 3 == 0)
                    continue;
                const float theta = 45.0f * static_cast<float>(slot);
                const float rad = theta * 0.017453292f;
                const Vector3 wall{std::sin(rad) * kDiameter * 0.5f, std::cos(rad) * kDiameter * 0.5f,
                                   14.0f * static_cast<float>(ring + 1)};
                frame.AddDraw(piece, platform,
                              DrawItem::Trs(wall, Quaternion::Euler(0.0f, 0.0f, 180.0f - theta),
                                            Vector3::One() * kDiameter));
            }
        }
        frame.AddDraw(
            *meshes.Find("Tile"), tile,
            DrawItem::Trs({2.0f, -3.5f, 20.0f}, Quaternion::Euler(0.0f, 20.0f, 0.0f), {1.6f, 1.6f, 1.6f}));

        frame.BeginTrail();
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            frame.AddTrailPoint({ballPosition + Vector3{0.0f, 0.0f, -8.0f * t}, 0.9f * (1.0f - t),
                                 Color{1.0f, 1.0f, 1.0f, 0.8f * (1.0f - t)}});
        }
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 0.52f;
            frame.particles.push_back(
                {ballPosition + Vector3{std::cos(a) * 1.4f, 0.8f + std::sin(a) * 0.6f, 0.0f}, 0.35f,
                 Color{1.0f, 0.9f, 0.3f, 0.9f}});
        }
        frame.AddLabel(ballPosition + Vector3{0.0f, 2.2f, 0.0f}, "+1", 1.2f, {1.0f, 1.0f, 0.4f, 1.0f})
            .faceCamera = true;

        frame.AddImage(panel, {0.0f, 0.0f, 0.0f, 0.55f});
        frame.AddText(panel, "TileTube Привет Café", 40.0f, text);
        frame.AddImage(badge, {1.0f, 0.85f, 0.1f, 1.0f});
    }
};

TEST_F(RendererDemoScene, DrawsTheTubeBallPlatformsAndText) {
    Build();
    RenderOffscreen();
    const std::filesystem::path png = std::filesystem::current_path() / "render_demo.png";
    ASSERT_TRUE(Bitmap::WritePng(png.string(), kWidth, kHeight, pixels.data(), true));
    std::printf("demo screenshot: %s\n", png.c_str());

    // Corners see past the tube's open end: nothing drawn there.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{kWidth - 3, kHeight - 3}, std::pair{kWidth - 3, 2}}) {
        EXPECT_TRUE(Near(At(x, y), frame.camera.background, 2)) << x << "," << y << " " << At(x, y);
    }
    // The ball, where the camera maths says it is.
    const Rgb ballPixel = AtWorld(ballPosition);
    EXPECT_GT(ballPixel.r, ballPixel.g * 2) << ballPixel;
    EXPECT_GT(ballPixel.r, ballPixel.b * 2) << ballPixel;
    // A platform on the right wall of the first ring.
    const Rgb platformPixel = AtWorld({7.1f, 0.0f, 14.0f});
    EXPECT_GT(platformPixel.r, platformPixel.b * 2) << platformPixel;
    EXPECT_GT(platformPixel.r, platformPixel.g) << platformPixel;
    // Near wall lit and clear; the far wall lost in the fog.
    const Rgb nearWall = AtWorld({-5.2f, -5.2f, 3.0f});
    EXPECT_FALSE(Near(nearWall, fog, 40)) << nearWall;
    EXPECT_GT(nearWall.r, nearWall.b) << "sand-coloured wall " << nearWall;
    EXPECT_TRUE(Near(AtWorld({0.0f, -7.4f, 190.0f}), fog, 6)) << AtWorld({0.0f, -7.4f, 190.0f});
    // Text: bright glyph pixels inside the dark panel.
    int bright = 0, dark = 0;
    for (int y = static_cast<int>(panel.y); y < static_cast<int>(panel.y + panel.height); ++y) {
        for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.x + panel.width); ++x) {
            const Rgb p = At(x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220)
                ++bright;
            if (p.r + p.g + p.b < 150)
                ++dark;
        }
    }
    EXPECT_GT(bright, 400);
    EXPECT_GT(dark, 5000);
    EXPECT_TRUE(Near(At(80, 50), {1.0f, 0.85f, 0.1f, 1.0f}, 2)) << At(80, 50);
}

TEST_F(RendererDemoScene, InsideTheTubeTheWallSurroundsTheView) {
    Build();
    // Where the game's camera rides: inside, behind and above the ball.
    frame.camera.position = {0.0f, -3.0f, -6.0f};
    frame.camera.rotation = Quaternion::Euler(14.0f, 0.0f, 0.0f);
    // The tube reaches back past the camera, as it does in play.
    frame.items[0].model = DrawItem::Trs({0.0f, 0.0f, kLength * 0.5f - 20.0f}, Quaternion::Identity(),
                                         {kDiameter, kDiameter, kLength});
    RenderOffscreen();
    const std::filesystem::path png = std::filesystem::current_path() / "render_inside.png";
    ASSERT_TRUE(Bitmap::WritePng(png.string(), kWidth, kHeight, pixels.data(), true));
    std::printf("inside screenshot: %s\n", png.c_str());
    // Only the inner side of the tube exists, and from inside it is what fills the corners.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{kWidth - 3, 2}, std::pair{2, 700}}) {
        EXPECT_FALSE(Near(At(x, y), frame.camera.background, 20)) << x << "," << y << " " << At(x, y);
    }
    const Rgb ballPixel = AtWorld(ballPosition + Vector3{0.0f, 0.3f, 0.0f});
    EXPECT_GT(ballPixel.r, ballPixel.g * 2) << ballPixel;
}

// How the case's materials differ from one another.
enum class MaterialsDiffer { InColour, InHighlight, InLighting };

struct BatchCase {
    const char* name;
    int materials;
    int meshes;
    bool transparent;
    MaterialsDiffer differ;
    int expectedBatches;
};

class RendererBatching : public RendererTest, public testing::WithParamInterface<BatchCase> {};

TEST_P(RendererBatching, ItemsSharingMeshAndShadingCostOneDraw) {
    const BatchCase& c = GetParam();
    Material materials[3];
    for (int k = 0; k < 3; ++k) {
        Material& m = materials[k];
        m.color = {0.3f * static_cast<float>(k + 1), 0.5f, 0.2f, c.transparent ? 0.5f : 1.0f};
        if (c.differ == MaterialsDiffer::InHighlight)
            m.specular = 0.2f * static_cast<float>(k);
        if (c.differ == MaterialsDiffer::InLighting) {
            m.lit = k == 0;
            m.emission = {0.1f * static_cast<float>(k), 0.0f, 0.0f, 1.0f};
        }
    }
    const Mesh* meshes[2] = {MeshLibrary::Shared().Find("Tile"), MeshLibrary::Shared().Find("Cube")};
    frame.camera.position = {0.0f, 0.0f, -40.0f};
    for (int i = 0; i < 300; ++i) {
        const Vector3 p{static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 0.0f};
        // Interleaved on purpose: batching must not depend on submission order.
        frame.AddDraw(*meshes[i % c.meshes], materials[i % c.materials],
                      DrawItem::Trs(p, Quaternion::Identity(), Vector3::One() * 0.8f));
    }
    frame.AddText({0, 0, 540, 100}, "300 items", 30.0f, Color::White());
    RenderOffscreen();
    const RenderStats& stats = renderer().Stats();
    EXPECT_EQ(stats.instances, 300);
    EXPECT_EQ(stats.meshBatches, c.expectedBatches);
    EXPECT_EQ(stats.drawCalls, c.expectedBatches + 1) << "the mesh batches and one draw for the text";
    EXPECT_EQ(stats.worldDrawCalls, c.expectedBatches);
    EXPECT_EQ(stats.uiDrawCalls, 1);
}

// A screen quad covering much of the screen is drawn by a program sampling at most one thing (a
// software rasteriser pays for every sampler of a batch at every pixel): text and two pictures
// share a draw, the dimmer after them starts one that a picture may join but text may not. What
// shows is still the submission order: the dimmer darkens what lies under it.
TEST_F(RendererTest, ALargeScreenQuadTakesADrawThatSamplesAtMostOneThing) {
    frame.camera.background = Color::White();
    frame.AddText({0, 800, 540, 100}, "under", 30.0f, Color::Black());
    frame.AddImage({20, 20, 64, 64}, Color::White(), "ui/sprites/Circle.png");
    frame.AddImage({100, 20, 64, 64}, Color::White(), "ui/sprites/Star.png");
    frame.AddImage({0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)},
                   Color::Black().WithAlpha(0.5f));
    frame.AddImage({200, 20, 64, 64}, Color::White(), "ui/sprites/Circle.png");
    frame.AddText({0, 600, 540, 100}, "over", 30.0f, Color::White());
    RenderOffscreen();
    EXPECT_EQ(renderer().Stats().uiDrawCalls, 3);
    const Rgb dimmed = At(kWidth / 2, kHeight / 3);
    EXPECT_TRUE(Near(dimmed, Color{0.5f, 0.5f, 0.5f, 1.0f}, 3)) << dimmed;
}

// Colour, emission and lighting travel per instance; what the program itself reads (the highlight
// here) splits the draw.
INSTANTIATE_TEST_SUITE_P(
    Items, RendererBatching,
    testing::Values(BatchCase{"OneMeshOneMaterial", 1, 1, false, MaterialsDiffer::InColour, 1},
                    BatchCase{"ThreeColours", 3, 1, false, MaterialsDiffer::InColour, 1},
                    BatchCase{"ThreeHighlights", 3, 1, false, MaterialsDiffer::InHighlight, 3},
                    BatchCase{"LitAndUnlitAndEmissive", 3, 1, false, MaterialsDiffer::InLighting, 1},
                    BatchCase{"TwoMeshes", 1, 2, false, MaterialsDiffer::InColour, 2},
                    BatchCase{"BlendedSameDepth", 1, 1, true, MaterialsDiffer::InColour, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// An unlit surface drawn in a lit surface's draw still shows its own colour plus its emission,
// untouched by the light, while the lit one next to it is shaded.
TEST_F(RendererTest, UnlitItemsInALitDrawKeepTheirColour) {
    Material lit;
    lit.color = {0.2f, 0.2f, 0.8f, 1.0f};
    Material unlit;
    unlit.lit = false;
    unlit.color = {0.6f, 0.1f, 0.0f, 1.0f};
    unlit.emission = {0.2f, 0.3f, 0.0f, 1.0f};
    const Mesh& cube = *MeshLibrary::Shared().Find("Cube");
    frame.camera.position = {0.0f, 0.0f, -10.0f};
    // The light comes from behind the cubes: a lit face towards the camera gets only ambient light.
    frame.light.rotation = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    frame.AddDraw(cube, lit, DrawItem::Trs({-1.5f, 0.0f, 0.0f}, Quaternion::Identity(), Vector3::One()));
    frame.AddDraw(cube, unlit, DrawItem::Trs({1.5f, 0.0f, 0.0f}, Quaternion::Identity(), Vector3::One()));
    RenderOffscreen();
    EXPECT_EQ(renderer().Stats().meshBatches, 1);
    const Rgb shaded = AtWorld({-1.5f, 0.0f, -0.5f});
    EXPECT_LT(shaded.b, 150) << "the lit cube is not shaded: " << shaded;
    const Rgb plain = AtWorld({1.5f, 0.0f, -0.5f});
    EXPECT_TRUE(Near(plain, {0.8f, 0.4f, 0.0f}, 2)) << plain;
}

TEST_F(RendererTest, ChangingASharedMaterialRecoloursEveryUser) {
    Material shared;
    shared.lit = false;
    shared.color = {1.0f, 0.0f, 0.0f, 1.0f};
    const Mesh& cube = *MeshLibrary::Shared().Find("Cube");
    frame.camera.position = {0.0f, 0.0f, -10.0f};
    frame.AddDraw(cube, shared, DrawItem::Trs({-1.5f, 0.0f, 0.0f}, Quaternion::Identity(), Vector3::One()));
    frame.AddDraw(cube, shared, DrawItem::Trs({1.5f, 0.0f, 0.0f}, Quaternion::Identity(), Vector3::One()),
                  {0.5f, 1.0f, 1.0f, 1.0f});
    RenderOffscreen();
    const Rgb left = AtWorld({-1.5f, 0.0f, -0.5f});
    const Rgb right = AtWorld({1.5f, 0.0f, -0.5f});
    EXPECT_TRUE(Near(left, {1.0f, 0.0f, 0.0f}, 2)) << left;
    EXPECT_TRUE(Near(right, {0.5f, 0.0f, 0.0f}, 2)) << "tinted per item " << right;

    shared.color = {0.0f, 1.0f, 0.0f, 1.0f};
    RenderOffscreen();
    EXPECT_TRUE(Near(AtWorld({-1.5f, 0.0f, -0.5f}), {0.0f, 1.0f, 0.0f}, 2)) << AtWorld({-1.5f, 0.0f, -0.5f});
    EXPECT_TRUE(Near(AtWorld({1.5f, 0.0f, -0.5f}), {0.0f, 1.0f, 0.0f}, 2)) << AtWorld({1.5f, 0.0f, -0.5f});
}

TEST_F(RendererTest, LitSurfacesFacingTheLightAreBrighter) {
    Material grey;
    grey.color = {0.8f, 0.8f, 0.8f, 1.0f};
    grey.rim.a = 0.0f;                                            // diffuse light only
    frame.light.rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);  // straight down
    frame.light.ambient = {0.2f, 0.2f, 0.2f, 1.0f};
    // Looking slightly down at a cube: its top faces the light, its front (-z) face does not.
    frame.camera.position = {0.0f, 3.0f, -6.0f};
    frame.camera.rotation = Quaternion::Euler(25.0f, 0.0f, 0.0f);
    frame.AddDraw(*MeshLibrary::Shared().Find("Cube"), grey,
                  DrawItem::Trs(Vector3::Zero(), Quaternion::Identity(), Vector3::One() * 2.0f));
    RenderOffscreen();
    const Rgb top = AtWorld({0.0f, 1.0f, 0.0f});
    const Rgb front = AtWorld({0.0f, 0.0f, -1.0f});
    EXPECT_NEAR(top.r, Channel(0.8f * (0.2f + 1.0f)), 3) << top;
    // Wrapped diffuse: a face side-on to the light gets a quarter of it, not none.
    EXPECT_NEAR(front.r, Channel(0.8f * (0.2f + 0.25f)), 3) << front;
}

TEST_F(RendererTest, RimLightBrightensTheOutlineOfARoundShapeAndNotItsMiddle) {
    Material ball;
    ball.color = {0.5f, 0.2f, 0.1f, 1.0f};
    frame.light.rotation = Quaternion::Euler(0.0f, 0.0f, 0.0f);  // along +z, the way the camera looks
    frame.camera.position = {0.0f, 0.0f, -10.0f};
    frame.AddDraw(*MeshLibrary::Shared().Find("Sphere"), ball,
                  DrawItem::Trs(Vector3::Zero(), Quaternion::Identity(), Vector3::One() * 4.0f));
    // Just inside the outline (radius 2), and the middle facing the camera.
    const Vector3 edge{1.93f, 0.0f, -0.5f};
    const Vector3 middle{0.0f, 0.0f, -2.0f};
    ball.rim = {1.0f, 1.0f, 1.0f, 0.0f};
    RenderOffscreen();
    const Rgb edgePlain = AtWorld(edge);
    const Rgb middlePlain = AtWorld(middle);
    ball.rim.a = 1.0f;
    RenderOffscreen();
    EXPECT_GT(AtWorld(edge).b, edgePlain.b + 40) << AtWorld(edge) << " against " << edgePlain;
    EXPECT_NEAR(AtWorld(middle).b, middlePlain.b, 3);
}

// The loading screen's bar filled to the share done, whatever it is told; its tiles and background
// around it; and the renderer draws the whole frame after it (the screen leaves no clipping on).
TEST_F(RendererTest, LoadingScreenFillsItsBarToTheShareDoneAndLeavesTheRendererAsItWas) {
    struct Case {
        float progress;
        float filled;  // share of the bar's length in the fill colour
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.3f, 0.3f}, Case{1.0f, 1.0f}, Case{7.0f, 1.0f},
                         Case{-1.0f, 0.0f}, Case{std::nanf(""), 0.0f}}) {
        SCOPED_TRACE(c.progress);
        ASSERT_TRUE(target.Create(kWidth, kHeight));
        target.Bind();
        LoadingScreen::Draw(kWidth, kHeight, c.progress);
        ASSERT_TRUE(renderer().ReadPixels(kWidth, kHeight, pixels));
        pixelsWidth = kWidth;
        const ScreenRect bar = LoadingScreen::Bar(kWidth, kHeight);
        const int y = static_cast<int>(bar.y + bar.height * 0.5f);
        for (float along : {0.02f, 0.25f, 0.35f, 0.98f}) {
            const Rgb seen = At(static_cast<int>(bar.x + bar.width * along), y);
            EXPECT_TRUE(Near(seen, along < c.filled ? LoadingScreen::kFill : LoadingScreen::kTrack, 2))
                << "at " << along << ": " << seen;
        }
        const ScreenRect tile = LoadingScreen::Tile(kWidth, kHeight, 2);
        EXPECT_TRUE(Near(
            At(static_cast<int>(tile.x + tile.width * 0.5f), static_cast<int>(tile.y + tile.height * 0.5f)),
            LoadingScreen::kTileFace, 2));
        EXPECT_TRUE(Near(At(3, 3), LoadingScreen::kBackground, 2)) << At(3, 3);
    }
    RenderOffscreen();
    EXPECT_TRUE(Near(At(3, 3), frame.camera.background, 2)) << At(3, 3);
    EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2), frame.camera.background, 2)) << At(kWidth / 2, kHeight / 2);
    RenderTarget::BindDefault();
}

// At a world scale below 1 the world is drawn into a smaller image stretched over the screen (its
// edges soften, and it still covers the whole screen), while the 2D layer keeps every pixel: a
// one-pixel line stays one pixel wide.
TEST_F(RendererTest, AScaledWorldIsStretchedOverTheScreenUnderAFullResolutionLayer) {
    Material wall;
    wall.lit = false;
    wall.color = {0.9f, 0.1f, 0.1f, 1.0f};
    // A wall over the left half of the screen: its right edge at x = 0, the screen's middle.
    frame.AddDraw(*MeshLibrary::Shared().Find("Cube"), wall,
                  DrawItem::Trs({-10.0f, 0.0f, 10.0f}, Quaternion::Identity(), {20.0f, 40.0f, 1.0f}));
    const int lineX = 400;
    frame.AddImage({static_cast<float>(lineX), 0.0f, 1.0f, static_cast<float>(kHeight)}, Color::White());
    struct Drawn {
        int worldWidth, worldHeight;
        int softPixels;  // pixels along a row across the wall's edge that are neither wall nor background
        bool lineSharp;
        bool cornersRight;
    };
    auto draw = [&](float scale) {
        renderer().SetWorldScale(scale);
        RenderOffscreen();
        Drawn d{renderer().Stats().worldWidth, renderer().Stats().worldHeight, 0, true, true};
        for (int x = kWidth / 2 - 10; x < kWidth / 2 + 10; ++x) {
            const Rgb p = At(x, kHeight / 2);
            d.softPixels += !Near(p, wall.color, 3) && !Near(p, frame.camera.background, 3) ? 1 : 0;
        }
        for (int y : {2, kHeight / 2, kHeight - 3}) {
            d.lineSharp = d.lineSharp && Near(At(lineX, y), Color::White(), 2) &&
                          Near(At(lineX - 1, y), frame.camera.background, 3) &&
                          Near(At(lineX + 1, y), frame.camera.background, 3);
            d.cornersRight = d.cornersRight && Near(At(1, y), wall.color, 3) &&
                             Near(At(kWidth - 2, y), frame.camera.background, 3);
        }
        return d;
    };
    const Drawn whole = draw(1.0f);
    const Drawn half = draw(0.5f);
    const Drawn least = draw(0.1f);  // held at the smallest scale
    renderer().SetWorldScale(1.0f);

    EXPECT_EQ(whole.worldWidth, kWidth);
    EXPECT_EQ(whole.worldHeight, kHeight);
    EXPECT_EQ(whole.softPixels, 0);
    EXPECT_EQ(half.worldWidth, kWidth / 2);
    EXPECT_EQ(half.worldHeight, kHeight / 2);
    EXPECT_GE(half.softPixels, 1);
    EXPECT_LE(half.softPixels, 4);
    EXPECT_EQ(least.worldWidth, kWidth / 4);
    for (const Drawn& d : {whole, half, least}) {
        EXPECT_TRUE(d.lineSharp);
        EXPECT_TRUE(d.cornersRight);
    }
}

// The warm-up tells its share done after each step, rising to 1.
TEST_F(RendererTest, WarmUpTellsItsProgressRisingToAllDone) {
    Material plain, striped;
    striped.pattern = MaterialPattern::Stripes;
    std::vector<float> told;
    ASSERT_TRUE(target.Create(64, 64));
    target.Bind();
    renderer().WarmUp({&plain, &striped}, 64, 64, [&](float done) { told.push_back(done); });
    RenderTarget::BindDefault();
    ASSERT_GE(told.size(), 3u);  // each material, then the sprites
    EXPECT_GT(told.front(), 0.0f);
    EXPECT_EQ(std::adjacent_find(told.begin(), told.end(), [](float a, float b) { return b <= a; }),
              told.end());
    EXPECT_FLOAT_EQ(told.back(), 1.0f);
}

// A unit quad filling the view from the front, painted with a pattern.
class RendererPattern : public RendererTest {
protected:
    Material paint;  // white unless a test sets its colour

    void Draw(MaterialPattern pattern, const Vector2& scale, const Color& color) {
        paint.lit = false;
        paint.pattern = pattern;
        paint.patternColor = color;
        paint.patternScale = scale;
        frame.camera.position = {0.0f, 0.0f, -10.0f};
        frame.camera.fieldOfView = 60.0f;
        frame.AddDraw(*MeshLibrary::Shared().Find("Quad"), paint,
                      DrawItem::Trs(Vector3::Zero(), Quaternion::Identity(), {kSize, kSize, 1.0f}));
        RenderOffscreen();
    }
    // Pixel at a point of the quad in its uv (0..1 across it).
    Rgb AtUv(float u, float v) const { return AtWorld({(u - 0.5f) * kSize, (v - 0.5f) * kSize, 0.0f}); }

    // Side of the quad in world units: the whole of it is in view, 10 units ahead.
    static constexpr float kSize = 6.0f;
};

TEST_F(RendererPattern, CheckerAlternatesCellsInThePatternColour) {
    // One period along u and v: a cell in the middle and its neighbours around the quad's edges.
    Draw(MaterialPattern::Checker, {1.0f, 1.0f}, Color::Black());
    const Rgb middle = AtUv(0.5f, 0.5f), right = AtUv(0.95f, 0.5f), top = AtUv(0.5f, 0.95f),
              corner = AtUv(0.95f, 0.95f);
    EXPECT_TRUE(Near(middle, Color::White(), 3)) << middle;
    EXPECT_TRUE(Near(corner, Color::White(), 3)) << corner;
    EXPECT_TRUE(Near(right, Color::Black(), 3)) << right;
    EXPECT_TRUE(Near(top, Color::Black(), 3)) << top;
}

TEST_F(RendererPattern, PanelsDarkenTheSeamsBetweenLanesAndEveryOtherBand) {
    // Two lanes along u (a seam at u = 0.5, a lane's middle at 0.25) and two pairs of bands along v
    // (each band a quarter of the quad, a darker one centred on v = 0.5, a light one on 0.25):
    // seams take the pattern colour and the darker bands the colour halfway to it; where a seam
    // crosses a darker band it keeps the seam's shade, not a darker one.
    const Color shade{0.5f, 0.5f, 0.5f, 1.0f};
    Draw(MaterialPattern::Panels, {2.0f, 2.0f}, shade);
    const Rgb lane = AtUv(0.25f, 0.25f), seam = AtUv(0.5f, 0.25f), band = AtUv(0.25f, 0.5f),
              crossing = AtUv(0.5f, 0.5f);
    EXPECT_TRUE(Near(lane, Color::White(), 3)) << lane;
    EXPECT_TRUE(Near(seam, shade, 3)) << seam;
    EXPECT_TRUE(Near(band, Color{0.75f, 0.75f, 0.75f, 1.0f}, 3)) << band;
    EXPECT_TRUE(Near(crossing, shade, 3)) << crossing;
}

TEST_F(RendererPattern, SoftDiscFadesFromTheCentreToNothingAtTheRim) {
    // The quad lies in x-y, the disc's radius is measured in x-z: the pattern runs along x only.
    // A colour not quite opaque draws blended, as shadows do.
    paint.color = Color::White().WithAlpha(0.99f);
    Draw(MaterialPattern::SoftDisc, {0.2f, 1.0f}, Color::Black());
    const Rgb centre = AtUv(0.5f, 0.5f);
    const Rgb halfway = AtUv(0.8f, 0.5f);
    const Rgb rim = AtUv(0.99f, 0.5f);
    EXPECT_TRUE(Near(centre, Color::White(), 4)) << centre;
    EXPECT_TRUE(Near(rim, frame.camera.background, 6)) << rim;
    EXPECT_LT(halfway.r, centre.r - 30) << halfway;
    EXPECT_GT(halfway.r, rim.r + 30) << halfway;
}

TEST_F(RendererTest, MultisampledTargetSmoothsEdgesAndAPlainOneDoesNot) {
    Material white;
    white.lit = false;
    frame.camera.background = Color::Black();
    frame.camera.position = {0.0f, 0.0f, -10.0f};
    // A square turned 30 degrees: its edges cross pixels at every slant.
    frame.AddDraw(*MeshLibrary::Shared().Find("Quad"), white,
                  DrawItem::Trs(Vector3::Zero(), Quaternion::Euler(0.0f, 0.0f, 30.0f), {5.0f, 5.0f, 1.0f}));
    struct Case {
        int samples;
        bool smooth;
    };
    for (const Case& c : {Case{1, false}, Case{4, true}}) {
        RenderTarget multisampled;
        ASSERT_TRUE(multisampled.Create(kWidth, kHeight, c.samples));
        if (c.samples > 1 && multisampled.Samples() == 1)
            GTEST_SKIP() << "the driver offers no multisampling";
        multisampled.Bind();
        renderer().Render(frame, kWidth, kHeight);
        ASSERT_TRUE(multisampled.ReadPixels(pixels));
        RenderTarget::BindDefault();
        int between = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            between += pixels[i] > 10 && pixels[i] < 245 ? 1 : 0;
        if (c.smooth)
            EXPECT_GT(between, 500) << "samples " << c.samples;
        else
            EXPECT_EQ(between, 0) << "samples " << c.samples;
    }
}

class RendererUi : public RendererTest {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tiletube_render_ui";

    void SetUp() override {
        RendererTest::SetUp();
        std::filesystem::create_directories(dir);
        // 9x9 picture: a red border three pixels wide around a green middle.
        std::vector<unsigned char> rgba;
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                const bool middle = x >= 3 && x < 6 && y >= 3 && y < 6;
                rgba.insert(rgba.end(), {static_cast<unsigned char>(middle ? 0 : 255),
                                         static_cast<unsigned char>(middle ? 255 : 0), 0, 255});
            }
        }
        ASSERT_TRUE(Bitmap::WritePng((dir / "frame9.png").string(), 9, 9, rgba.data(), false));
        renderer().SetDataDirectory(dir.string());
    }
    void TearDown() override { renderer().SetDataDirectory(TILETUBE_DATA_DIR); }
};

TEST_F(RendererUi, NineSliceKeepsBordersWhileTheMiddleStretches) {
    // The same picture stretched plainly (left) and nine-sliced with its 3-pixel borders drawn
    // 12 pixels wide (right).
    frame.AddImage({0, 0, 100, 100}, Color::White(), "frame9.png");
    frame.AddNineSlice({200, 0, 100, 100}, Color::White(), "frame9.png", 3, 3, 3, 3).borderScale = 4.0f;
    RenderOffscreen();
    EXPECT_TRUE(Near(At(250, 50), {0, 1, 0}, 2)) << At(250, 50);
    EXPECT_TRUE(Near(At(205, 50), {1, 0, 0}, 2)) << "left border " << At(205, 50);
    EXPECT_TRUE(Near(At(250, 95), {1, 0, 0}, 2)) << "top border " << At(250, 95);
    EXPECT_TRUE(Near(At(230, 50), {0, 1, 0}, 2)) << "inside the border " << At(230, 50);
    // Plain stretching spreads the border over a third of the image: the same spot is red there.
    EXPECT_GT(At(30, 50).r, 150) << At(30, 50);
}

TEST_F(RendererUi, LaterItemsDrawOverEarlierOnesAndOpacityBlends) {
    frame.AddImage({0, 0, 200, 200}, {1, 0, 0, 1});
    frame.AddImage({50, 50, 100, 100}, {0, 0, 1, 1});
    frame.AddImage({300, 0, 100, 100}, {1, 1, 1, 1}).opacity = 0.5f;
    RenderOffscreen();
    EXPECT_TRUE(Near(At(20, 20), {1, 0, 0}, 2));
    EXPECT_TRUE(Near(At(100, 100), {0, 0, 1}, 2));
    const Color half = Color::Lerp(frame.camera.background, Color::White(), 0.5f);
    EXPECT_TRUE(Near(At(350, 50), half, 3)) << At(350, 50);
}

TEST_F(RendererUi, ClipRectCutsItemsAndRotationTurnsThem) {
    UiItem& clipped = frame.AddImage({0, 0, 200, 200}, {1, 0, 0, 1});
    clipped.clipped = true;
    clipped.clip = {0, 0, 100, 200};
    // A tall thin bar turned a quarter turn lies flat.
    frame.AddImage({340, 100, 20, 200}, {0, 1, 0, 1}).rotation = 90.0f;
    RenderOffscreen();
    EXPECT_TRUE(Near(At(50, 100), {1, 0, 0}, 2));
    EXPECT_TRUE(Near(At(150, 100), frame.camera.background, 2)) << At(150, 100);
    EXPECT_TRUE(Near(At(260, 200), {0, 1, 0}, 2)) << At(260, 200);
    EXPECT_TRUE(Near(At(350, 290), frame.camera.background, 2)) << At(350, 290);
}

TEST_F(RendererTest, OffscreenTargetsHaveTheirOwnSize) {
    // A landscape target from a portrait window: the UI's pixel coordinates follow the target.
    frame.AddImage({0, 0, 160, 90}, {0, 1, 0, 1});
    RenderOffscreen(320, 180);
    ASSERT_EQ(pixels.size(), 320u * 180u * 4u);
    EXPECT_TRUE(Near(At(150, 80), {0, 1, 0}, 2));
    EXPECT_TRUE(Near(At(170, 100), frame.camera.background, 2));
}

TEST_F(RendererTest, ScreenshotPngHasTheTopRowFirst) {
    frame.AddImage({0, 480, 540, 480}, {1, 0, 0, 1});
    ASSERT_TRUE(target.Create(kWidth, kHeight));
    target.Bind();
    renderer().Render(frame, kWidth, kHeight);
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "tiletube_screenshot_test.png";
    ASSERT_TRUE(renderer().SaveScreenshot(png.string(), kWidth, kHeight));
    RenderTarget::BindDefault();
    Bitmap image;
    ASSERT_TRUE(Bitmap::Load(png.string(), image));
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    // Row 0 of a PNG is the top of the screen: the red half.
    EXPECT_EQ(image.pixels[0], 255);
    EXPECT_EQ(image.pixels[1], 0);
    const std::size_t bottom = (static_cast<std::size_t>(kHeight - 1) * kWidth) * 4;
    EXPECT_EQ(image.pixels[bottom], Channel(frame.camera.background.r));
}

}  // namespace
}  // namespace Engine
