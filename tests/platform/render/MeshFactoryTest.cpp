/*
 * Measures the radii, bounds and angles of generated vertices instead of comparing stored vertex
 * lists. Several tests first pass the mesh through ExpectWellFormed, which checks array sizes,
 * indices, winding and normal lengths. Shapes that fill a box share one parameterised test, fed by
 * a table of expected corners. The last two tests turn to MeshLibrary and judge by address whether
 * a mesh is shared or separate.
 */
#include "platform/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/math/Quaternion.h"
#include "platform/render/MeshLibrary.h"

namespace Engine {
namespace {

constexpr float kEps = 1e-4f;

// Distance from the z axis, which is the tube's axis; z itself plays no part.
float Radius(const Vector3& p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// Every triangle must face the way its corners' normals point (see MeshData), or back-face culling
// hides it; and every index must name a vertex.
void ExpectWellFormed(const MeshData& mesh) {
    // A failed ASSERT leaves this function but not the test that called it, so the caller's own
    // checks still run.
    ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
    ASSERT_EQ(mesh.positions.size(), mesh.uvs.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_GT(mesh.indices.size(), 0u);
    int wrongWay = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        // The indices are checked before the lines below use them to subscript positions and
        // normals.
        for (int k = 0; k < 3; ++k)
            ASSERT_LT(mesh.indices[t + k], mesh.positions.size());
        const Vector3& a = mesh.positions[mesh.indices[t]];
        const Vector3& b = mesh.positions[mesh.indices[t + 1]];
        const Vector3& c = mesh.positions[mesh.indices[t + 2]];
        const Vector3 face = Vector3::Cross(b - a, c - a);
        const Vector3 n = mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] +
                          mesh.normals[mesh.indices[t + 2]];
        // The cross product is twice the triangle's area long, so triangles under about 5e-7 in
        // area are skipped: their direction is mostly rounding noise. Summing the three normals
        // gives the side the corners face on the whole, which also works where they differ, as on
        // a sphere.
        if (face.SqrMagnitude() > 1e-12f && Vector3::Dot(face, n) <= 0.0f)
            ++wrongWay;
    }
    EXPECT_EQ(wrongWay, 0) << "triangles facing against their normals";
    for (const Vector3& n : mesh.normals)
        ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-3f);
}

TEST(MeshFactory, TubeIsTheInsideOfAUnitCylinder) {
    const MeshData tube = MeshFactory::Tube();
    ExpectWellFormed(tube);
    float minZ = 1.0f, maxZ = -1.0f;
    for (std::size_t i = 0; i < tube.VertexCount(); ++i) {
        const Vector3& p = tube.positions[i];
        ASSERT_NEAR(Radius(p), 0.5f, kEps);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
        // Inward: the normal points from the wall to the axis.
        const Vector3 toAxis = Vector3{-p.x, -p.y, 0.0f}.Normalized();
        // Two unit vectors have a dot product of 1 when they point the same way, so a normal
        // leaning along z fails too; the tolerance lets through a tilt of about 0.8 degrees.
        ASSERT_NEAR(Vector3::Dot(tube.normals[i], toAxis), 1.0f, kEps);
    }
    EXPECT_NEAR(minZ, -0.5f, kEps);
    EXPECT_NEAR(maxZ, 0.5f, kEps);
}

TEST(MeshFactory, SphereHasDiameterOneAndOutwardNormals) {
    const MeshData sphere = MeshFactory::Sphere();
    ExpectWellFormed(sphere);
    for (std::size_t i = 0; i < sphere.VertexCount(); ++i) {
        ASSERT_NEAR(sphere.positions[i].Magnitude(), 0.5f, kEps);
        // A positive dot product asks for the outward side, not for an exactly radial normal.
        ASSERT_GT(Vector3::Dot(sphere.normals[i], sphere.positions[i]), 0.0f);
    }
}

// One shape and the corners of the box it must fill. The mesh is held as a function, so it is
// built when its test runs and not when the table is set up.
struct BoundsCase {
    const char* name;
    std::function<MeshData()> make;
    Vector3 min;
    Vector3 max;
};

class MeshFactoryBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(MeshFactoryBounds, FillsItsBoxExactly) {
    const MeshData mesh = GetParam().make();
    ExpectWellFormed(mesh);
    // Both corners start beyond the opposite extreme, so the first vertex replaces them.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Vector3& p : mesh.positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    EXPECT_NEAR(lo.x, GetParam().min.x, kEps);
    EXPECT_NEAR(lo.y, GetParam().min.y, kEps);
    EXPECT_NEAR(lo.z, GetParam().min.z, kEps);
    EXPECT_NEAR(hi.x, GetParam().max.x, kEps);
    EXPECT_NEAR(hi.y, GetParam().max.y, kEps);
    EXPECT_NEAR(hi.z, GetParam().max.z, kEps);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshFactoryBounds,
    testing::Values(
        BoundsCase{"Cube", [] { return MeshFactory::Cube(); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        BoundsCase{"Quad", [] { return MeshFactory::Quad(); }, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        BoundsCase{"RoundedBox",
                   [] {
                       return MeshFactory::RoundedBox({1.0f, 0.8f, 0.2f}, 0.08f, 4);
                   },
                   {-0.5f, -0.4f, -0.1f},
                   {0.5f, 0.4f, 0.1f}},
        // A radius larger than half the thinnest side is clamped, not turned inside out.
        BoundsCase{"RoundedBoxBigRadius",
                   [] {
                       // Half the thinnest side is 0.1, so a radius of 0.5 is five times what
                       // fits; the expected box is still half of each size either way.
                       return MeshFactory::RoundedBox({1.0f, 1.0f, 0.2f}, 0.5f, 3);
                   },
                   {-0.5f, -0.5f, -0.1f},
                   {0.5f, 0.5f, 0.1f}},
        BoundsCase{"HolderFrame",
                   [] { return MeshFactory::HolderFrame(1.0f, 0.1f, 0.2f); },
                   {-0.5f, -0.5f, -0.1f},
                   {0.5f, 0.5f, 0.1f}}),
    [](const testing::TestParamInfo<BoundsCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MeshFactory, RoundedBoxCornersAreRounded) {
    const MeshData box = MeshFactory::RoundedBox({1.0f, 1.0f, 1.0f}, 0.2f, 4);
    // No vertex reaches a sharp corner: the farthest from the centre is the rounded corner.
    float farthest = 0.0f;
    for (const Vector3& p : box.positions)
        farthest = std::max(farthest, p.Magnitude());
    // The corner's rounding is centred 0.5 - 0.2 = 0.3 along each axis, so the farthest vertex is
    // 0.52 + 0.2 = 0.72 from the middle, against 0.87 for a sharp corner.
    const float inner = 0.3f;
    EXPECT_NEAR(farthest, std::sqrt(3.0f) * inner + 0.2f, 1e-3f);
    EXPECT_LT(farthest, std::sqrt(3.0f) * 0.5f - 0.05f);
}

TEST(MeshFactory, HolderFrameHasAHole) {
    // With a side of 1 and bars of 0.1, the opening reaches 0.5 - 0.1 = 0.4 from the centre; kEps
    // below keeps vertices on its very edge from counting as inside.
    const MeshData frame = MeshFactory::HolderFrame(1.0f, 0.1f, 0.2f);
    for (const Vector3& p : frame.positions) {
        // Every vertex lies on the frame's bars, none inside the opening.
        const bool inOpening = std::abs(p.x) < 0.4f - kEps && std::abs(p.y) < 0.4f - kEps;
        ASSERT_FALSE(inOpening) << p.x << ", " << p.y;
    }
}

TEST(MeshFactory, PlatformSitsOnTheWallOfAUnitTube) {
    const float arc = 40.0f, thickness = 0.05f, depth = 0.12f;
    const MeshData slab = MeshFactory::Platform(arc, thickness, depth);
    ExpectWellFormed(slab);
    // The slab's origin is the point on the wall at the bottom of the tube, so the tube's axis
    // runs half a unit above it.
    const Vector3 axis{0.0f, 0.5f, 0.0f};
    float minR = 1.0f, maxR = 0.0f, maxAngle = 0.0f;
    for (const Vector3& p : slab.positions) {
        const Vector3 d = p - axis;
        const float r = std::sqrt(d.x * d.x + d.y * d.y);
        minR = std::min(minR, r);
        maxR = std::max(maxR, r);
        // The angle is taken from straight down, in degrees, so an arc of 40 must reach 20 to
        // either side.
        maxAngle = std::max(maxAngle, std::abs(std::atan2(d.x, -d.y)) * 57.29578f);
        ASSERT_LE(std::abs(p.z), depth * 0.5f + kEps);
    }
    EXPECT_NEAR(maxR, 0.5f, kEps);
    EXPECT_NEAR(minR, 0.5f - thickness, kEps);
    EXPECT_NEAR(maxAngle, arc * 0.5f, 1e-2f);
}

TEST(MeshFactory, PlatformPlacedAtASlotLiesOnThatPartOfTheTube) {
    // The placement documented on MeshFactory::Platform, for slot angles all around the tube.
    const MeshData slab = MeshFactory::Platform(30.0f, 0.04f, 0.1f);
    const float diameter = 15.0f;
    for (float theta : {0.0f, 45.0f, 90.0f, 200.0f, 315.0f}) {
        const float rad = theta * 0.017453292f;
        // Slot angles run from +y towards +x: 0 is the top of the tube and 90 is (7.5, 0).
        const Vector3 wallPoint = Vector3{std::sin(rad), std::cos(rad), 0.0f} * (diameter * 0.5f);
        // The slab is modelled at the bottom, so slot 180 would need no turn. At 90 it turns by
        // 90, which points its inward side from the +x wall back at the axis.
        const Quaternion rotation = Quaternion::Euler(0.0f, 0.0f, 180.0f - theta);
        Vector3 mean;
        for (const Vector3& p : slab.positions) {
            // Scale, then turn, then move: the slab's origin has to land on wallPoint, so the
            // shift comes last.
            const Vector3 world = wallPoint + rotation * (p * diameter);
            ASSERT_LE(Radius(world), diameter * 0.5f + 1e-3f);
            // The thickness scales with the tube, so the slab lies between 15 * 0.46 = 6.9 and 7.5
            // from the axis.
            ASSERT_GE(Radius(world), diameter * (0.5f - 0.04f) - 1e-3f);
            mean += world;
        }
        mean = mean / static_cast<float>(slab.VertexCount());
        const float meanAngle = std::atan2(mean.x, mean.y) * 57.29578f;
        // atan2 answers within -180 to 180, so slot 315 comes back as -45; the remainder turns
        // that difference of -360 into 0.
        EXPECT_NEAR(std::remainder(meanAngle - theta, 360.0f), 0.0f, 0.5f) << "slot " << theta;
    }
}

TEST(MeshLibrary, KnowsEveryBuiltInNameAndNothingElse) {
    MeshLibrary& library = MeshLibrary::Shared();
    for (const std::string& name : MeshLibrary::BuiltInNames()) {
        const Mesh* mesh = library.Find(name);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->Name(), name);
        EXPECT_GT(mesh->Data().TriangleCount(), 0u);
        EXPECT_EQ(library.Find(name), mesh) << "built once and shared";
    }
    EXPECT_EQ(library.Find("Teapot"), nullptr);
}

TEST(MeshLibrary, CustomPlatformsAreSharedByParametersAndKeptApartFromTheBuiltIn) {
    MeshLibrary& library = MeshLibrary::Shared();
    const Mesh& a = library.Platform(60.0f, 0.05f, 0.2f);
    const Mesh& b = library.Platform(60.0f, 0.05f, 0.2f);
    const Mesh& c = library.Platform(30.0f, 0.05f, 0.2f);
    // Equal parameters must give the very same object, while one differing value, an arc of 30
    // against 60, must give another.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
    EXPECT_NE(library.Find("Platform"), &a);
}

}  // namespace
}  // namespace Engine
