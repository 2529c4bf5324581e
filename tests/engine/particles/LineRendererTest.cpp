/*
 * Checks the geometry a LineRenderer writes into a WorldBatch: vertex and index counts, texture
 * coordinates, widths and colours. Each test sets the line's public fields and then calls Build,
 * which asks the line directly for a batch without running a frame. The counts are table driven,
 * while the other tests read single vertices, relying on each cross-section being two neighbouring
 * vertices.
 */
#include <gtest/gtest.h>

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleService.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class LineRendererTest : public ::testing::Test {
  protected:
    WorldBatch Build() const {
        // Starts from an empty batch each time, so two builds can be compared and nothing is
        // appended to an earlier one.
        WorldBatch batch;
        line->BuildBatch(nullptr, batch);
        return batch;
    }

    World world;
    // Members are initialised in the order they are declared, so the service is in the world
    // before the line component is added.
    ParticleService& service = world.AddService<ParticleService>();
    LineRenderer* line = world.CreateGameObject("line")->AddComponent<LineRenderer>();
};

struct ShapeCase {
    const char* what;
    std::vector<Vec3> points;
    int corners;
    int caps;
    bool loop;
    size_t vertices;
    size_t indices;
};
// GoogleTest finds this by its name and prints the text for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.what;
}

class LineShapes : public LineRendererTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(LineShapes, HaveTheVerticesTheirPointsCornersAndCapsNeed) {
    const ShapeCase& c = GetParam();
    line->SetPositions(c.points);
    line->numCornerVertices = c.corners;
    line->numCapVertices = c.caps;
    line->loop = c.loop;
    const WorldBatch batch = Build();
    EXPECT_EQ(batch.vertices.size(), c.vertices) << c.what;
    EXPECT_EQ(batch.indices.size(), c.indices) << c.what;
    // An index past the last vertex would draw garbage even when both counts are right.
    for (uint32_t index : batch.indices) ASSERT_LT(index, batch.vertices.size()) << c.what;
}

const std::vector<Vec3> kStraight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
const std::vector<Vec3> kBent{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
const std::vector<Vec3> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// Three points give 3 pairs, so 6 vertices, and 2 segments of 6 indices, so 12. The rounded bend
// has 6 pairs joined by 5 quads: 12 and 30. Two caps add 8 vertices and 24 indices in all. The
// loop repeats its first pair: 5 pairs and 4 segments, so 10 and 24.
INSTANTIATE_TEST_SUITE_P(
    Table, LineShapes,
    ::testing::Values(ShapeCase{"a pair a point, two triangles a segment", kStraight, 0, 0, false, 6, 12},
                      ShapeCase{"corner vertices only where it bends", kStraight, 3, 0, false, 6, 12},
                      ShapeCase{"a rounded bend fans its cross-section", kBent, 2, 0, false, 12, 30},
                      ShapeCase{"round caps add a fan at each end", kStraight, 3, 3, false, 14, 36},
                      ShapeCase{"a loop closes back to the start", kSquare, 0, 0, true, 10, 24},
                      ShapeCase{"a single point draws nothing", {{1, 2, 3}}, 0, 0, false, 0, 0}));

TEST_F(LineRendererTest, TheTextureScrollsWithTheMaterialOffsetAndStretchesByItsScale) {
    auto material = std::make_shared<Material>();
    material->shading = Shading::Additive;
    line->material = material;
    line->SetPositions({{0, 0, 0}, {6, 0, 0}});
    material->textureScale = {6 / 3.0f, 1};  // one repeat every 3 units, as a laser does
    const WorldBatch before = Build();
    EXPECT_EQ(before.shading, Shading::Additive);
    EXPECT_FLOAT_EQ(before.vertices[0].uv.x, 0);
    // Vertex 2 opens the second pair, at the far end of the line, where u equals the scale: 6 / 3
    // = 2.
    EXPECT_FLOAT_EQ(before.vertices[2].uv.x, 2);

    material->textureOffset.x -= 0.25f;
    const WorldBatch after = Build();
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    for (size_t i = 0; i < after.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(after.vertices[i].uv.x, before.vertices[i].uv.x - 0.25f);
        EXPECT_EQ(after.vertices[i].position, before.vertices[i].position);
    }
}

TEST_F(LineRendererTest, WidthAndColourFollowTheirCurvesAlongTheLength) {
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line->widthMultiplier = 2;
    line->widthCurve = AnimationCurve{{0, 1}, {1, 0.5f}};
    line->colorGradient = Gradient{{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    const WorldBatch batch = Build();
    // Vertices 2 * pair and 2 * pair + 1 are the two edges of one cross-section, so their distance
    // is the width there.
    auto width = [&](size_t pair) {
        return glm::length(batch.vertices[2 * pair + 1].position - batch.vertices[2 * pair].position);
    };
    EXPECT_FLOAT_EQ(width(0), 2);
    // Halfway along, the curve is at 0.75, and times the multiplier 2 that is 1.5.
    EXPECT_FLOAT_EQ(width(1), 1.5f);
    EXPECT_FLOAT_EQ(width(2), 1);
    EXPECT_EQ(batch.vertices[0].color.a, 255);
    // Alpha 0.5 becomes 127.5 of 255 and is rounded up.
    EXPECT_EQ(batch.vertices[2].color.a, 128);
    EXPECT_EQ(batch.vertices[4].color.a, 0);
}

}  // namespace
