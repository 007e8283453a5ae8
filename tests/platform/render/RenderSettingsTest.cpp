/*
 * Checks how the world's drawing scale is chosen and which settings data is accepted. One test
 * sets the fields directly and compares the resulting scale for a pixel density and a kind of
 * rasteriser. The other loads JSON text through an asset database and reads the collected errors,
 * so it needs the type registered first.
 */
#include "platform/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/AssetDatabase.h"
#include "platform/container/Registration.h"

namespace Engine {
namespace {

struct WorldScaleCase {
    const char* name;
    float worldScale, softwareWorldScale, maxWorldDensity;
    float pixelsPerPoint;
    bool software;
    float expected;
};

// The expected values follow the smaller of worldScale and maxWorldDensity / pixelsPerPoint, held
// at 0.25 or more. So 1.5 / 3 gives 0.5, 1.5 / 2 = 0.75 gives way to a worldScale of 0.6, and 1 /
// 8 = 0.125 is raised to 0.25. A maxWorldDensity of 0 means no limit.
TEST(RenderSettings, WorldScaleFollowsTheDeviceAndItsPixelDensity) {
    const WorldScaleCase cases[] = {
        {"a desktop draws the world whole", 1.0f, 1.0f, 1.5f, 1.0f, false, 1.0f},
        {"a phone of 3 pixels a point halves it", 1.0f, 1.0f, 1.5f, 3.0f, false, 0.5f},
        {"a phone of 2 pixels a point", 1.0f, 1.0f, 1.5f, 2.0f, false, 0.75f},
        {"the density limit only ever lowers the scale", 0.6f, 1.0f, 1.5f, 2.0f, false, 0.6f},
        {"a software rasteriser takes its own scale", 1.0f, 0.5f, 0.0f, 1.0f, true, 0.5f},
        {"no density limit", 1.0f, 1.0f, 0.0f, 4.0f, false, 1.0f},
        {"never below a quarter", 1.0f, 1.0f, 1.0f, 8.0f, false, 0.25f},
    };
    for (const WorldScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        RenderSettings settings;
        settings.worldScale = c.worldScale;
        settings.softwareWorldScale = c.softwareWorldScale;
        settings.maxWorldDensity = c.maxWorldDensity;
        EXPECT_FLOAT_EQ(settings.WorldScaleFor(c.pixelsPerPoint, c.software), c.expected);
    }
}

TEST(RenderSettings, DataOutOfRangeIsRefusedNamingTheField) {
    RegisterAssetType<RenderSettings>("RenderSettings");
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"$type": "RenderSettings", "worldScale": 0.1})", "worldScale"},
        {R"({"$type": "RenderSettings", "worldScale": 1.5})", "worldScale"},
        {R"({"$type": "RenderSettings", "softwareWorldScale": 0})", "softwareWorldScale"},
        {R"({"$type": "RenderSettings", "maxWorldDensity": -1})", "maxWorldDensity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new database and error list for each case, so the count of one below belongs to this
        // text alone.
        AssetDatabase db("unused");
        DataErrors errors;
        db.LoadAssetFromText("RenderSettings.json", c.json, errors);
        // Exactly one error shows that the fields left out raise none, and guards the access to
        // the first line.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.lines()[0].find(c.field), std::string::npos) << errors.Joined();
    }
    AssetDatabase db("unused");
    DataErrors errors;
    std::unique_ptr<Asset> shipped = db.LoadAssetFromText(
        "RenderSettings.json",
        R"({"$type": "RenderSettings", "worldScale": 0.25, "softwareWorldScale": 1, "maxWorldDensity": 1.5})",
        errors);
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    // The cast yields null both for a failed load and for an asset of another type, so this covers
    // the two at once.
    EXPECT_NE(dynamic_cast<RenderSettings*>(shipped.get()), nullptr);
}

}  // namespace
}  // namespace Engine
