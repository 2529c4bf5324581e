/*
 * Builds floor tiles, a low wall and a panel, and checks where each one sits, that its surface is
 * closed and which paint shows where. Paints are read back from the vertex colours, either as a
 * set for the whole mesh or vertex by vertex against a position. `Add` fills a `MeshBuilder`, and
 * the finished mesh goes through `ExpectBounds` and the shared mesh checks.
 */
#include "content/models/Pieces.h"

#include <gtest/gtest.h>

#include <set>

#include "content/models/MeshChecks.h"

using namespace content;
using engine::Vec3;

namespace {

// Turns vertex colours back into paints by exact comparison with the palette. A colour that
// matches no swatch is dropped without a failure.
std::set<uint32_t> PaintsOf(const engine::Mesh& mesh) {
    std::set<uint32_t> paints;
    for (const engine::Color& c : mesh.colors) {
        for (const Swatch& s : Palette::Swatches()) {
            if (Palette::Color(s.paint) == c) paints.insert(static_cast<uint32_t>(s.paint));
        }
    }
    return paints;
}

// Stores paints as numbers, in the same form as `PaintsOf`, so the two sets compare directly.
std::set<uint32_t> Paints(std::initializer_list<Paint> paints) {
    std::set<uint32_t> out;
    for (const Paint p : paints) out.insert(static_cast<uint32_t>(p));
    return out;
}

void ExpectBounds(const engine::Mesh& mesh, Vec3 min, Vec3 max) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds.min[axis], min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh.bounds.max[axis], max[axis], 1e-4f) << "axis " << axis;
    }
}

TEST(PiecesTest, FloorTilesLieUnderYZeroInTheirPatternsPaints) {
    struct Row {
        FloorPattern pattern;
        std::set<uint32_t> paints;
    };
    // The sets must match exactly: a pattern that leaves out a paint fails just like one that adds
    // another.
    const Row rows[] = {{FloorPattern::Plain, Paints({Paint::Cream})},
                        {FloorPattern::Checker, Paints({Paint::Cream, Paint::Sand, Paint::HoneyDark})},
                        {FloorPattern::Planks, Paints({Paint::Cream, Paint::Sand, Paint::HoneyDark})},
                        {FloorPattern::Framed, Paints({Paint::Cream, Paint::Sand, Paint::HoneyDark})}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.pattern));
        MeshBuilder b;
        Add(b, FloorTile{.size = {3, 2}, .pattern = row.pattern, .cells = 3, .thickness = 0.1f});
        const engine::MeshPtr mesh = b.Build();
        // The size of 3 by 2 is centred on the origin, and the thickness goes down from y = 0, so
        // the walking surface stays at zero.
        ExpectBounds(*mesh, {-1.5f, -0.1f, -1}, {1.5f, 0, 1});
        EXPECT_TRUE(test::FacesMatchNormals(*mesh));
        EXPECT_TRUE(test::IsClosed(*mesh)) << "every piece is a closed solid";
        EXPECT_EQ(PaintsOf(*mesh), row.paints);
    }
}

TEST(PiecesTest, LowWallStandsOnYZeroUnderItsCap) {
    MeshBuilder b;
    const LowWall wall{
        .length = 3, .height = 0.6f, .thickness = 0.2f, .capHeight = 0.08f, .capOverhang = 0.04f};
    Add(b, wall, {.position = {0, 0, 5}});
    const engine::MeshPtr mesh = b.Build();
    // The cap sets the width: 3 / 2 + 0.04 = 1.54 along x, and 0.2 / 2 + 0.04 = 0.14 either side
    // of z = 5. The height of 0.6 includes the cap, so the joint is at 0.52.
    ExpectBounds(*mesh, {-1.54f, 0, 4.86f}, {1.54f, 0.6f, 5.14f});
    EXPECT_TRUE(test::FacesMatchNormals(*mesh));
    EXPECT_TRUE(test::IsClosed(*mesh));
    // Where body and cap meet either paint may sit; above it is cap, below it body.
    const float joint = wall.height - wall.capHeight;
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        const float y = mesh->positions[i].y;
        if (std::abs(y - joint) < 1e-4f) continue;
        ASSERT_EQ(mesh->colors[i], Palette::Color(y > joint ? wall.cap : wall.body)) << y;
    }
}

TEST(PiecesTest, PanelFacesForwardOnALargerBackPlate) {
    MeshBuilder b;
    const Panel panel{.size = {1.2f, 0.6f}, .thickness = 0.08f, .cornerRadius = 0.15f, .rim = 0.05f};
    Add(b, panel);
    const engine::MeshPtr mesh = b.Build();
    // The rim adds 0.05 around the face: 0.6 + 0.05 = 0.65 and 0.3 + 0.05 = 0.35. The front is at
    // -z.
    ExpectBounds(*mesh, {-0.65f, -0.35f, -0.04f}, {0.65f, 0.35f, 0.08f});
    EXPECT_TRUE(test::FacesMatchNormals(*mesh));
    EXPECT_TRUE(test::IsClosed(*mesh));
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        if (mesh->positions[i].z < -0.039f) {
            ASSERT_EQ(mesh->colors[i], Palette::Color(panel.face)) << "the front is the face plate";
        }
        // The face plate ends at x = 0.6, so vertices beyond 0.61 can only belong to the back
        // plate.
        if (std::abs(mesh->positions[i].x) > 0.61f) {
            ASSERT_EQ(mesh->colors[i], Palette::Color(panel.back)) << "the rim is the back plate";
        }
    }
}

}  // namespace
