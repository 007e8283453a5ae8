// A tile's body cut to its kind's outline, and the outlines the data may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/tile/TileShapeMesh.h"
#include "shared/tile/TileConfig.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Scripts::Tile::TileShapeMesh;

std::vector<Vector2> StarOutline() {
    std::vector<Vector2> points;
    for (int i = 0; i < 12; ++i) {
        const float a = 1.5708f + static_cast<float>(i) * 0.5236f;
        const float r = i % 2 == 0 ? 0.48f : 0.26f;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

// The enclosed volume, by the divergence theorem: positive when every triangle faces out.
float SignedVolume(const Engine::MeshData& mesh) {
    float volume = 0.0f;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.positions[mesh.indices[t]];
        const Vector3 b = mesh.positions[mesh.indices[t + 1]];
        const Vector3 c = mesh.positions[mesh.indices[t + 2]];
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0f;
    }
    return volume;
}

// A closed body: every edge between two corners (by position) is shared by exactly two triangles.
int OpenEdges(const Engine::MeshData& mesh) {
    std::map<std::pair<std::pair<float, float>, float>, int> ids;
    const auto id = [&](std::uint32_t index) {
        const Vector3 p = mesh.positions[index];
        const auto key = std::make_pair(std::make_pair(p.x, p.y), p.z);
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> uses;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const int a = id(mesh.indices[t + static_cast<std::size_t>(k)]);
            const int b = id(mesh.indices[t + static_cast<std::size_t>((k + 1) % 3)]);
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    int open = 0;
    for (const auto& [edge, count] : uses)
        open += count != 2;
    return open;
}

TEST(TileShapeMesh, ASquareAndAStarAreClosedOutwardFacingSlabsTexturedAsTheFace) {
    const std::vector<Vector2> square = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;  // of the outline
    };
    // The star's area: 12 triangles between neighbouring points.
    float starArea = 0.0f;
    const auto star = StarOutline();
    for (std::size_t i = 0; i < star.size(); ++i) {
        const Vector2 p = star[i];
        const Vector2 q = star[(i + 1) % star.size()];
        starArea += 0.5f * (p.x * q.y - p.y * q.x);
    }
    const Case cases[] = {{"square", square, 1.0f}, {"star", star, starArea}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::MeshData mesh = TileShapeMesh::Build(c.outline);
        ASSERT_GT(mesh.TriangleCount(), 0u);
        EXPECT_EQ(OpenEdges(mesh), 0);
        // As thick as the square tile, a little less than the prism of the outline for the bevels.
        const float prism = c.area * 2.0f * TileShapeMesh::kHalfThickness;
        const float volume = SignedVolume(mesh);
        EXPECT_GT(volume, 0.75f * prism);
        EXPECT_LE(volume, prism * 1.0001f);
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            const Vector3 p = mesh.positions[i];
            // Inside the face's square, and the picture laid over it as over the square tile.
            EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
            EXPECT_LE(std::abs(p.y), 0.5f + 1e-5f);
            EXPECT_NEAR(mesh.uvs[i].x, p.x + 0.5f, 1e-5f);
            EXPECT_NEAR(mesh.uvs[i].y, p.y + 0.5f, 1e-5f);
        }
    }
    // One outline, one mesh: tiles of a kind share theirs.
    EXPECT_EQ(&TileShapeMesh::For(star), &TileShapeMesh::For(StarOutline()));
    EXPECT_NE(&TileShapeMesh::For(star), &TileShapeMesh::For(square));
}

TEST(TileShapeMesh, AnOutlineTheBodyCannotBeCutToIsADataError) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        const char* problem;  // empty: accepted
    };
    const Case cases[] = {
        {"none: the square tile", {}, ""},
        {"a triangle", {{0.0f, 0.4f}, {-0.4f, -0.3f}, {0.4f, -0.3f}}, ""},
        {"two points", {{0.0f, 0.4f}, {0.0f, -0.4f}}, "needs at least 3 points"},
        {"clockwise", {{0.0f, 0.4f}, {0.4f, -0.3f}, {-0.4f, -0.3f}}, "does not go on counter-clockwise"},
        {"outside the face", {{0.0f, 0.7f}, {-0.4f, -0.3f}, {0.4f, -0.3f}}, "lies outside the face"},
        {"on the centre", {{0.0f, 0.0f}, {-0.4f, -0.3f}, {0.4f, -0.3f}}, "lies on the centre"},
        {"round twice",
         {{0.4f, 0.0f}, {-0.2f, 0.35f}, {-0.2f, -0.35f}, {0.4f, 0.01f}, {-0.2f, 0.36f}, {-0.2f, -0.34f}},
         "more than once"},
        {"not a number", {{0.0f, std::nanf("")}, {-0.4f, -0.3f}, {0.4f, -0.3f}}, "lies outside the face"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scripts::Tile::TileConfig config;
        config.outline = c.outline;
        std::string found;
        config.OnLoaded([&](const std::string& field, const std::string& problem) {
            found += field + ": " + problem + "\n";
        });
        if (*c.problem == '\0')
            EXPECT_EQ(found, "");
        else {
            EXPECT_EQ(found.rfind("outline: ", 0), 0u) << found;
            EXPECT_NE(found.find(c.problem), std::string::npos) << found;
        }
    }
}

}  // namespace
