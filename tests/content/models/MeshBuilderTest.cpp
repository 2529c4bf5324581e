/*
 * Runs a table of shapes through `MeshBuilder` and tests the meshes that come out, then covers
 * shading, painting, reuse after a build, a triangle budget and the polygon triangulation. Each
 * `ShapeCase` row holds a function that fills a builder and the bounds it must yield; `ShapeTest`
 * builds the row and hands the mesh to the shared checks in `MeshChecks.h`. Facing is tested in
 * two stages: the shared check compares faces with normals, then the loop over the vertices
 * compares normals with the shape's middle. The later tests each use builders of their own and
 * share no state.
 */
#include "content/models/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/models/MeshChecks.h"
#include "content/models/Outline.h"
#include "content/models/ShapeGeometry.h"

using namespace content;
using engine::Vec2;
using engine::Vec3;

namespace {

// One row of the shape table. Rows are filled by position, so a row that sets `torus` must also
// spell out the tolerance and `convex` before it.
struct ShapeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // Fills an empty builder; it runs once for every build, so it must give the same shape each
    // time.
    std::function<void(MeshBuilder&)> add;
    engine::Bounds bounds;
    // Allowed gap per axis between built and listed bounds. Rows raise it where a faceted or
    // rounded surface stops short of the ideal shape, as with the cones whose listed bounds are
    // partly those of the sharp cone.
    float boundsTolerance = 1e-4f;
    // Switches on the test that normals point away from the middle of the bounds. A hollow or a
    // second body breaks that rule, so such rows turn it off and rely on the closure and winding
    // checks alone.
    bool convex = true;
    bool torus = false;  // not convex, but every normal points away from the tube's core
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `ShapeCase`. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

// Works on its own copy, so the caller's outline keeps its order.
std::vector<Vec2> Reversed(std::vector<Vec2> points) {
    std::reverse(points.begin(), points.end());
    return points;
}

const ShapeCase kShapes[] = {
    {"RoundedBox",
     [](MeshBuilder& b) {
         b.Add(RoundedBox{.size = {1, 0.6f, 0.8f}, .radius = 0.1f}, Paint::Cream);
     },
     engine::Bounds{{-0.5f, -0.3f, -0.4f}, {0.5f, 0.3f, 0.4f}}},
    {"RoundBoxManySegments",
     [](MeshBuilder& b) {
         b.Add(RoundedBox{.size = {1, 1, 1}, .radius = 0.2f, .segments = 5}, Paint::Cream);
     },
     engine::Bounds{Vec3(-0.5f), Vec3(0.5f)}},
    {"ChamferedBox",
     [](MeshBuilder& b) {
         b.Add(RoundedBox{.size = {1, 0.5f, 2}, .radius = 0.1f, .segments = 1}, Paint::Honey);
     },
     engine::Bounds{{-0.5f, -0.25f, -1}, {0.5f, 0.25f, 1}}},
    {"PlainBox",
     [](MeshBuilder& b) {
         // With no radius the rounded edges and corners shrink to nothing. Triangles left there
         // would have no area, which `FacesMatchNormals` rejects.
         b.Add(RoundedBox{.size = {2, 1, 1}, .radius = 0}, Paint::Honey);
     },
     engine::Bounds{{-1, -0.5f, -0.5f}, {1, 0.5f, 0.5f}}},
    {"SlabRoundedThrough",
     [](MeshBuilder& b) {
         // The radius of 0.5 is far more than half the height, 0.1. The bounds must still be those
         // of the size, so the rounding may not push the slab outwards.
         b.Add(RoundedBox{.size = {1, 0.2f, 1}, .radius = 0.5f}, Paint::Sand);
     },
     engine::Bounds{{-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}}},
    {"Sphere", [](MeshBuilder& b) { b.Add(Sphere{.radius = 0.5f}, Paint::Coral); },
     engine::Bounds{Vec3(-0.5f), Vec3(0.5f)}},
    {"IcoSphere", [](MeshBuilder& b) { b.Add(IcoSphere{.radius = 0.5f, .subdivisions = 1}, Paint::Leaf); },
     engine::Bounds{Vec3(-0.5f), Vec3(0.5f)}, 0.05f},
    {"Capsule", [](MeshBuilder& b) { b.Add(Capsule{.radius = 0.25f, .height = 1}, Paint::Violet); },
     engine::Bounds{{-0.25f, -0.5f, -0.25f}, {0.25f, 0.5f, 0.25f}}},
    {"CapsuleAllRound",
     [](MeshBuilder& b) { b.Add(Capsule{.radius = 0.25f, .height = 0.5f}, Paint::Violet); },
     engine::Bounds{Vec3(-0.25f), Vec3(0.25f)}},
    {"Cylinder",
     [](MeshBuilder& b) { b.Add(Cylinder{.radius = 0.5f, .height = 1, .bevel = 0.08f}, Paint::Sky); },
     engine::Bounds{Vec3(-0.5f), Vec3(0.5f)}},
    {"SharpCylinder",
     [](MeshBuilder& b) { b.Add(Cylinder{.radius = 0.3f, .height = 0.2f, .bevel = 0}, Paint::Sky); },
     engine::Bounds{{-0.3f, -0.1f, -0.3f}, {0.3f, 0.1f, 0.3f}}},
    {"SharpCone", [](MeshBuilder& b) { b.Add(Cone{.radius = 0.5f, .height = 1, .bevel = 0}, Paint::Leaf); },
     engine::Bounds{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}},
    // The rounded rim and tip lie inside the sharp cone.
    {"RoundedCone",
     [](MeshBuilder& b) { b.Add(Cone{.radius = 0.5f, .height = 1, .bevel = 0.04f}, Paint::Leaf); },
     engine::Bounds{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}}, 0.04f},
    {"RoundTippedCone",
     [](MeshBuilder& b) { b.Add(Cone{.radius = 0.5f, .height = 1, .tipRadius = 0.1f}, Paint::LeafDark); },
     engine::Bounds{{-0.5f, 0, -0.5f}, {0.5f, 0.88f, 0.5f}}, 0.04f},
    {"Torus", [](MeshBuilder& b) { b.Add(Torus{.radius = 0.5f, .tubeRadius = 0.15f}, Paint::Sunflower); },
     engine::Bounds{{-0.65f, -0.15f, -0.65f}, {0.65f, 0.15f, 0.65f}}, 1e-4f, false, true},
    {"LatheVase",
     [](MeshBuilder& b) {
         // Profile points are radius and height, spun around y. The first and last have radius 0,
         // so the surface closes on the axis; the widest point, 0.35, sets the bounds in x and z.
         b.Add(Lathe{.profile = {{0, 0}, {0.3f, 0}, {0.35f, 0.2f}, {0.2f, 0.5f}, {0.25f, 0.7f}, {0, 0.7f}}},
               Paint::Brick);
     },
     engine::Bounds{{-0.35f, 0, -0.35f}, {0.35f, 0.7f, 0.35f}}, 1e-4f, false},
    {"LatheDome",
     [](MeshBuilder& b) {
         // Twelve segments are 30 degrees apart, so a corner on +x brings corners on -x and both z
         // directions too. That lets the widest radius, 0.4, be met within 1e-4 although the ring
         // is a polygon.
         b.Add(Lathe{.profile = {{0, 0}, {0.4f, 0}, {0.38f, 0.15f}, {0.28f, 0.3f}, {0.12f, 0.4f}, {0, 0.42f}},
                     .segments = 12},
               Paint::Sunflower);
     },
     engine::Bounds{{-0.4f, 0, -0.4f}, {0.4f, 0.42f, 0.4f}}, 1e-4f, false},
    {"ExtrudedPanel",
     [](MeshBuilder& b) {
         // The outline lies in x and y and the depth is centred on z = 0, so a depth of 0.1 spans
         // -0.05 to 0.05, bevel included.
         b.Add(Extrusion{.outline = Outline::RoundedRect({1, 0.6f}, 0.15f), .depth = 0.1f, .bevel = 0.03f},
               Paint::Cream);
     },
     engine::Bounds{{-0.5f, -0.3f, -0.05f}, {0.5f, 0.3f, 0.05f}}},
    {"ExtrudedStar",
     [](MeshBuilder& b) {
         // With one point straight up, the widest points sit at 0.5 * sin(72) = 0.4756 and the
         // lowest at -0.5 * cos(36) = -0.4045, so the bounds are not symmetric in y.
         b.Add(
             Extrusion{
                 .outline = Outline::Star(5, 0.5f, 0.25f), .depth = 0.2f, .bevel = 0.03f, .bevelSegments = 2},
             Paint::Sunflower);
     },
     engine::Bounds{{-0.4756f, -0.4045f, -0.1f}, {0.4756f, 0.5f, 0.1f}}, 1e-3f, false},
    {"ExtrudedSharpSquare",
     [](MeshBuilder& b) {
         b.Add(Extrusion{.outline = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, .depth = 0.5f, .bevel = 0},
               Paint::Slate);
     },
     engine::Bounds{{-1, -1, -0.25f}, {1, 1, 0.25f}}},
    {"ExtrudedClockwiseOutline",
     [](MeshBuilder& b) {
         // Reversing the points flips the outline's turn. The solid must still close and face
         // outwards, so an extrusion may not depend on the order in which its caller lists the
         // points.
         b.Add(Extrusion{.outline = Reversed(Outline::Ellipse({1, 0.5f})), .depth = 0.05f, .bevel = 0.02f},
               Paint::Cash);
     },
     engine::Bounds{{-0.5f, -0.25f, -0.025f}, {0.5f, 0.25f, 0.025f}}},
    {"ExtrudedLeafAndEar",
     [](MeshBuilder& b) {
         b.Add(Extrusion{.outline = Outline::Leaf({0.4f, 1}), .depth = 0.06f, .bevel = 0.02f}, Paint::Leaf);
         // A second solid beside the leaf: centred at x = 2 and 0.3 wide, it carries the bounds to
         // 2.15. Two separate bodies cannot pass the test against one common middle, hence
         // `convex` is false.
         b.Add(Extrusion{.outline = Outline::Teardrop({0.3f, 0.5f}), .depth = 0.06f, .bevel = 0.02f},
               Paint::Peach, {.position = {2, 0, 0}});
     },
     engine::Bounds{{-0.2f, -0.5f, -0.03f}, {2.15f, 0.5f, 0.03f}}, 0.02f, false},
    {"MirroredTurnedCone",
     [](MeshBuilder& b) {
         // A scale with one negative axis mirrors the triangles and so reverses their winding,
         // which the builder has to make up for. The tip ball of radius 0.05 touches the sides
         // with its centre 0.142 below the sharp apex, so the cone ends near 0.8 - 0.142 + 0.05 =
         // 0.708.
         b.Add(Cone{.radius = 0.3f, .height = 0.8f, .tipRadius = 0.05f}, Paint::Coral,
               {.rotation = {0, 20, 0}, .scale = {-1, 1, 1}});
     },
     engine::Bounds{{-0.3f, 0, -0.3f}, {0.3f, 0.71f, 0.3f}}, 0.03f},
    {"MirroredTiltedCapsule",
     [](MeshBuilder& b) {
         // Turning by 90 degrees about z lays the capsule along x: its height of 1 gives -0.5 to
         // 0.5 there, and its radius 0.2 bounds y and z.
         b.Add(Capsule{.radius = 0.2f, .height = 1}, Paint::Coral,
               {.rotation = {0, 0, 90}, .scale = {1, -1, 1}});
     },
     engine::Bounds{{-0.5f, -0.2f, -0.2f}, {0.5f, 0.2f, 0.2f}}, 1e-4f},
    {"SquashedTurnedSphere",
     [](MeshBuilder& b) {
         // The bounds hold only if scaling comes before turning. The other way round, the sphere
         // would reach 0.5 along x and 1 along z.
         b.Add(Sphere{.radius = 0.5f}, Paint::Blush, {.rotation = {0, 45, 0}, .scale = {1, 0.5f, 2}});
     },
     // Half axes 0.5 and 1 turned by 45 degrees reach sqrt(0.5^2 + 1^2) / sqrt(2) along x and z.
     engine::Bounds{{-0.79f, -0.25f, -0.79f}, {0.79f, 0.25f, 0.79f}}, 0.02f},
    {"NestedFrames",
     [](MeshBuilder& b) {
         // Frames nest, so the second position is read inside the first frame. The box centre goes
         // from (0, 0, 2) to (2, 0, 0) by the turn, then to x = 3 by the outer position; its z
         // size of 0.5 becomes 2.75 to 3.25 along x. Each `Push` has its `Pop`.
         b.Push({.position = {1, 0, 0}, .rotation = {0, 90, 0}});
         b.Push({.position = {0, 0, 2}});
         b.Add(RoundedBox{.size = {1, 1, 0.5f}}, Paint::Honey);
         b.Pop();
         b.Pop();
     },
     // In the outer frame the box sits at z = 2; turning y by 90 degrees takes +z to +x.
     engine::Bounds{{2.75f, -0.5f, -0.5f}, {3.25f, 0.5f, 0.5f}}, 1e-4f},
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {
  protected:
    // Makes a new builder per call, so the smooth and flat builds of a row cannot affect each
    // other. The shading is set before the shape is added.
    engine::MeshPtr Build(Shading shading) {
        MeshBuilder builder(GetParam().name);
        builder.SetShading(shading);
        GetParam().add(builder);
        return builder.Build();
    }
};

TEST_P(ShapeTest, IsClosedWithOutwardFacesInBothShadings) {
    for (const Shading shading : {Shading::Smooth, Shading::Flat}) {
        SCOPED_TRACE(shading == Shading::Smooth ? "smooth" : "flat");
        const engine::MeshPtr mesh = Build(shading);
        // An empty mesh would pass the checks below without testing anything, so it stops the test
        // here.
        ASSERT_GT(mesh->triangleCount(), 0u);
        // The checks below index the normals with position indices, so unequal lengths must end
        // the test first.
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
        ASSERT_EQ(mesh->colors.size(), mesh->positions.size());
        EXPECT_TRUE(test::FacesMatchNormals(*mesh));
        EXPECT_TRUE(test::IsClosed(*mesh));
        // For a convex solid the middle of the bounds serves as an inside point, and each outward
        // normal has a positive dot product with the way from there to its vertex.
        const Vec3 centre = mesh->bounds.center();
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            const Vec3 p = mesh->positions[i], n = mesh->normals[i];
            if (GetParam().convex) {
                // `IsClosed` accepts a mesh turned wholly inside out, and `FacesMatchNormals` does
                // too if the normals are flipped along with the faces. This comparison with the
                // middle is what catches that case.
                ASSERT_GT(glm::dot(n, p - centre), 0)
                    << "vertex " << i << " at " << p.x << ", " << p.y << ", " << p.z;
            } else if (GetParam().torus) {
                // The nearest point on the circle through the middle of the tube. The 0.5 repeats
                // the radius of the torus row, so the two must change together. For p = (0.65, 0,
                // 0) the core is (0.5, 0, 0) and the normal must lean towards +x.
                const Vec3 core = glm::normalize(Vec3(p.x, 0, p.z)) * 0.5f;
                ASSERT_GT(glm::dot(n, p - core), 0) << "vertex " << i;
            }
        }
    }
}

// Compares the bounds stored in the mesh with the row's, so it covers both the shape's size and
// the placement given to the builder.
TEST_P(ShapeTest, BoundsCoverTheShape) {
    const engine::MeshPtr mesh = Build(Shading::Smooth);
    const float tolerance = GetParam().boundsTolerance;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->bounds.min[axis], GetParam().bounds.min[axis], tolerance) << "axis " << axis;
        EXPECT_NEAR(mesh->bounds.max[axis], GetParam().bounds.max[axis], tolerance) << "axis " << axis;
    }
}

// Names each test after its row, as in `Shapes/ShapeTest.BoundsCoverTheShape/Torus`, so a single
// shape can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilderTest, FlatShadingGivesEveryTriangleItsOwnCornersAndSmoothSharesThem) {
    MeshBuilder smooth, flat;
    // `smooth` is left as constructed, so this test also relies on smooth being the shading a
    // builder starts with.
    flat.SetShading(Shading::Flat);
    for (MeshBuilder* b : {&smooth, &flat})
        b->Add(Sphere{.radius = 1, .segments = 10, .rings = 6}, Paint::Sky);
    const engine::MeshPtr s = smooth.Build(), f = flat.Build();
    ASSERT_EQ(s->triangleCount(), f->triangleCount());
    EXPECT_EQ(f->positions.size(), 3 * f->triangleCount());
    // Sharing every corner of a closed sphere would need about half as many vertices as triangles.
    // The limit of two per triangle leaves room for doubled corners along a seam, yet stays below
    // the three of flat shading.
    EXPECT_LT(s->positions.size(), 2 * s->triangleCount());
    for (size_t t = 0; t < f->indices.size(); t += 3) {
        const Vec3 a = f->positions[f->indices[t]], b = f->positions[f->indices[t + 1]],
                   c = f->positions[f->indices[t + 2]];
        // Same corner order as the winding check, so the facet's direction is the side that is
        // drawn. All three corners must carry it, or the light would vary across the triangle.
        const Vec3 facet = glm::normalize(glm::cross(b - a, c - a));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(glm::dot(f->normals[f->indices[t + k]], facet), 1, 1e-5f);
    }
    // On a smooth sphere the normal is the direction from the centre.
    for (size_t i = 0; i < s->positions.size(); ++i) {
        // The sphere is added without a placement, so its centre is the origin and the normalized
        // position is itself the expected normal.
        EXPECT_NEAR(glm::dot(s->normals[i], glm::normalize(s->positions[i])), 1, 1e-5f);
    }
}

TEST(MeshBuilderTest, PaintsEveryVertexAndStartsOverAfterBuild) {
    MeshBuilder b("two");
    b.Add(RoundedBox{}, Paint::Coral);
    b.Add(Sphere{}, Paint::Mint, {.position = {3, 0, 0}});
    const engine::MeshPtr mesh = b.Build();
    EXPECT_EQ(mesh->name, "two");
    for (size_t i = 0; i < mesh->positions.size(); ++i) {
        // The shapes are centred at x = 0 and x = 3, and 1.5 is halfway. The split holds as long
        // as neither shape reaches more than 1.5 from its centre.
        const Paint expected = mesh->positions[i].x > 1.5f ? Paint::Mint : Paint::Coral;
        ASSERT_EQ(mesh->colors[i], Palette::Color(expected));
    }
    // `Build` must leave the builder empty, so the same one can go on to make another mesh.
    EXPECT_EQ(b.triangleCount(), 0u);
    b.Add(Sphere{}, Paint::Mint);
    // The new sphere alone is centred on x = 0. Anything left from the first build, such as the
    // sphere at x = 3, would pull the middle of the bounds to one side.
    EXPECT_NEAR(b.Build()->bounds.center().x, 0, 1e-5f)
        << "the frames and shapes of the first build are gone";
}

// A guest about 2 units tall, half of it head, built the way species will be: body, head,
// eyes, snout, ears mirrored, arms, legs and a tail.
TEST(MeshBuilderTest, ACharacterFitsItsTriangleBudget) {
    MeshBuilder b("guest");
    // One pass per side: `side` flips the x positions, so legs, arms, eyes and ears come in pairs.
    for (const float side : {-1.0f, 1.0f}) {
        // Capsules are centred on their position, so a height of 0.45 placed at 0.225 puts the
        // foot at y = 0, which the check on the lower bound expects.
        b.Add(Capsule{.radius = 0.12f, .height = 0.45f, .segments = 8, .rings = 2}, Paint::Peach,
              {.position = {0.15f * side, 0.225f, 0}});
        b.Add(Capsule{.radius = 0.09f, .height = 0.45f, .segments = 8, .rings = 2}, Paint::Peach,
              {.position = {0.4f * side, 0.7f, 0}, .rotation = {0, 0, 30 * side}});
        // The eye's centre is about 0.474 from the head's centre, just inside the head's radius of
        // 0.5, so the eye of radius 0.07 stands out by roughly 0.04.
        b.Add(Sphere{.radius = 0.07f, .segments = 8, .rings = 6}, Paint::Ink,
              {.position = {0.17f * side, 1.5f, -0.44f}});
        // The left ear is the right one mirrored.
        b.Add(Extrusion{.outline = Outline::Teardrop({0.28f, 0.45f}), .depth = 0.08f, .bevel = 0.025f},
              Paint::Peach,
              {.position = {0.3f * side, 1.85f, 0}, .rotation = {0, 0, -20}, .scale = {side, 1, 1}});
    }
    // The body starts at y = 0.35, below the top of the legs at 0.45. Parts overlap like this
    // without being merged, so hidden triangles count towards the budget as well.
    b.Add(
        Lathe{
            .profile = {{0, 0.35f}, {0.3f, 0.38f}, {0.38f, 0.55f}, {0.34f, 0.8f}, {0.2f, 0.98f}, {0, 1.0f}}},
        Paint::Coral);
    b.Add(Sphere{.radius = 0.5f, .segments = 14, .rings = 10}, Paint::Peach, {.position = {0, 1.45f, 0}});
    b.Add(Sphere{.radius = 0.15f, .segments = 10, .rings = 6}, Paint::Blush,
          {.position = {0, 1.36f, -0.45f}, .scale = {1.2f, 0.8f, 1}});
    b.Add(Cone{.radius = 0.1f, .height = 0.4f, .tipRadius = 0.04f, .segments = 8}, Paint::Peach,
          {.position = {0, 0.5f, 0.3f}, .rotation = {-60, 0, 0}});
    const engine::MeshPtr mesh = b.Build();
    EXPECT_LE(mesh->triangleCount(), 1500u);
    EXPECT_NEAR(mesh->bounds.min.y, 0, 0.01f);
    // The head ends at 1.45 + 0.5 = 1.95 and the ears reach a little higher, so the height lands
    // near 2.
    EXPECT_NEAR(mesh->bounds.size().y, 2, 0.2f);
    EXPECT_TRUE(test::FacesMatchNormals(*mesh));
    std::cout << "sample character: " << mesh->triangleCount() << " triangles\n";
}

// Shoelace formula: positive for a counterclockwise polygon, negative for a clockwise one. The
// unit square from (0, 0) over (1, 0) gives 1, and its reverse gives -1.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The modulo joins the last point back to the first, so the outline need not repeat its
        // starting point.
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return area / 2;
}

TEST(TriangulatePolygonTest, CoversConvexAndConcaveOutlinesExactly) {
    // All outlines must run counterclockwise, since the checks below expect positive areas. The L
    // covers 3 and the comb 15 - 2 * 2 = 11; their inner corners are where a simple fan of
    // triangles would leave the outline.
    const std::vector<std::vector<Vec2>> outlines{
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},  // an L
        {{0, 0},
         {5, 0},
         {5, 3},
         {4, 3},
         {4, 1},
         {3, 1},
         {3, 3},
         {2, 3},
         {2, 1},
         {1, 1},
         {1, 3},
         {0, 3}},  // a comb
        Outline::Star(5, 1, 0.4f),
        Outline::Star(12, 1, 0.8f),
        Outline::Leaf({0.5f, 2}),
        Outline::Teardrop({1, 1.6f}),
        Outline::RoundedRect({2, 1}, 0.3f, 4),
    };
    for (const auto& outline : outlines) {
        SCOPED_TRACE(::testing::Message() << outline.size() << " points");
        const std::vector<uint32_t> triangles = TriangulatePolygon(outline);
        // A simple polygon with n corners splits into n - 2 triangles when no points are added:
        // the comb's 12 points give 10 triangles, or 30 indices.
        ASSERT_EQ(triangles.size(), 3 * (outline.size() - 2));
        float covered = 0;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const float area =
                SignedArea({outline[triangles[t]], outline[triangles[t + 1]], outline[triangles[t + 2]]});
            EXPECT_GT(area, 0) << "every triangle keeps the outline's turn";
            covered += area;
        }
        // As every triangle must count as positive, one laid across a notch cannot be offset by a
        // negative one. The tolerance grows with the outline's area.
        EXPECT_NEAR(covered, SignedArea(outline), 1e-4f * SignedArea(outline));
    }
}

}  // namespace
