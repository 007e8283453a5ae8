// Every trail of the shop reads on the tube of every theme: the trail's colour, or the dark ribbon
// drawn under it, stands out from the wall it is drawn on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/render/Material.h"
#include "progression/unlockables/UnlockableConfig.h"
#include "shared/themes/ThemeConfig.h"
#include "tests/puzzle/support/PuzzleWorld.h"
#include "ui/ui/ContrastCheck.h"

namespace {

using Engine::Color;

Color Over(const Color& back, const Color& front) {
    const float a = std::clamp(front.a, 0.0f, 1.0f);
    return {back.r + (front.r - back.r) * a, back.g + (front.g - back.g) * a, back.b + (front.b - back.b) * a,
            1.0f};
}

Color ColorOf(const nlohmann::json& c) {
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}

// The start colour of the trail renderer on the ball template's object at path ("Trail", "Trail/Core").
Color TrailStart(const nlohmann::json& ball, const std::string& path) {
    const nlohmann::json* node = &ball;
    for (std::size_t from = 0; from <= path.size();) {
        const std::size_t end = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, end - from);
        const nlohmann::json* next = nullptr;
        for (const auto& child : (*node)["children"])
            if (child["name"] == name)
                next = &child;
        if (!next)
            throw std::runtime_error("no " + path + " in the ball template");
        node = next;
        from = end + 1;
    }
    for (const auto& component : (*node)["components"])
        if (component["$type"] == "TrailRenderer")
            return ColorOf(component["startColor"]);
    throw std::runtime_error("no trail renderer on " + path);
}

TEST(TrailLook, EveryTrailStandsOutFromTheTubeOfEveryTheme) {
    std::ifstream in(std::string(TILETUBE_DATA_DIR) + "/templates/Ball.json");
    const nlohmann::json ball = nlohmann::json::parse(in);
    const std::string core = ball["components"][0].value("trailCached", "");
    const std::string outline = ball["components"][0].value("trailOutline", "");
    ASSERT_FALSE(core.empty());
    const Color coreStart = TrailStart(ball, core);
    const Color outlineStart = outline.empty() ? Color(0, 0, 0, 0) : TrailStart(ball, outline);

    // A ribbon reads when it differs from the wall about as much as a thin line must (1.6:1 for a
    // shape the size of the ball, moving).
    constexpr float kReadable = 1.6f;
    const auto themes = PuzzleTest::Data().All<Scripts::Themes::ThemeConfig>();
    const auto trails = PuzzleTest::Data().All<Scripts::Unlockables::UnlockableConfig>();
    ASSERT_FALSE(themes.empty());
    ASSERT_GE(trails.size(), 2u);
    for (const auto* theme : themes) {
        ASSERT_NE(theme->environmentMaterial, nullptr) << theme->name();
        const Color wall = theme->environmentMaterial->color;
        for (const auto* trail : trails) {
            const Color tint(trail->trailColor.r, trail->trailColor.g, trail->trailColor.b, coreStart.a);
            const Color edge = Over(wall, outlineStart);
            const Color middle = Over(edge, tint);
            const float ratio =
                std::max(Scripts::UI::ContrastRatio(middle, wall), Scripts::UI::ContrastRatio(edge, wall));
            EXPECT_GE(ratio, kReadable) << trail->id << " on " << theme->name();
        }
    }
}

}  // namespace
