// Every trail of the shop reads on the tube of every theme: the trail's colour, or the dark ribbon
// drawn under it, stands out from the wall it is drawn on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"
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

// The shop tells trails apart by name and pattern as well as colour: every trail has a name in every
// language, and no two shop pictures are one pattern in two colours.
TEST(TrailLook, EveryTrailHasANameAndAPictureOfItsOwnPattern) {
    const auto trails = PuzzleTest::Data().All<Scripts::Unlockables::UnlockableConfig>();
    std::ifstream csv(std::string(TILETUBE_DATA_DIR) + "/localisation/Translations.csv");
    std::map<std::string, std::string> rows;
    for (std::string line; std::getline(csv, line);)
        rows[line.substr(0, line.find(';'))] = line;
    std::vector<std::pair<std::string, std::vector<float>>> pictures;
    for (const auto* trail : trails) {
        SCOPED_TRACE(trail->id);
        ASSERT_TRUE(rows.count(trail->nameCode)) << "no row " << trail->nameCode;
        const std::string& row = rows[trail->nameCode];
        EXPECT_EQ(std::count(row.begin(), row.end(), ';'), 6) << row;
        EXPECT_EQ(row.find(";;"), std::string::npos) << "a language without the name: " << row;
        Engine::Bitmap picture;
        ASSERT_TRUE(Engine::Bitmap::Load(PuzzleTest::Data().PathOf(trail->storeImage.path), picture));
        // The picture's coverage alone: two pictures of one pattern in two colours cover the same pixels.
        std::vector<float> light;
        for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
            light.push_back(picture.pixels[i] / 255.0f);
        pictures.emplace_back(trail->id, std::move(light));
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            ASSERT_EQ(pictures[a].second.size(), pictures[b].second.size());
            int differ = 0;
            for (std::size_t i = 0; i < pictures[a].second.size(); ++i)
                differ += std::abs(pictures[a].second[i] - pictures[b].second[i]) > 0.25f;
            EXPECT_GT(differ, 200) << pictures[a].first << " and " << pictures[b].first << " share a pattern";
        }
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
        for (const auto* trail : trails)
            for (const bool colourBlind : {false, true}) {
                const Color shown = trail->ShownTrailColor(colourBlind);
                const Color tint(shown.r, shown.g, shown.b, coreStart.a);
                const Color edge = Over(wall, outlineStart);
                const Color middle = Over(edge, tint);
                const float ratio = std::max(Scripts::UI::ContrastRatio(middle, wall),
                                             Scripts::UI::ContrastRatio(edge, wall));
                EXPECT_GE(ratio, kReadable)
                    << trail->id << (colourBlind ? " (colour-blind palette)" : "") << " on " << theme->name();
            }
    }
}

}  // namespace
