/*
 * Checks the geometry that Primitives builds, with no graphics device involved. A table of closed
 * shapes feeds one parameterised test, which compares bounds and then walks the triangles to check
 * winding and normals against the shape's centre. The plane has a test of its own: it is flat, so
 * its triangles have no inside to point away from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

// One row of the table. The mesh is built by a callback inside the test body, not while the tests
// are being registered.
struct Shape {
    const char* name;
    std::function<MeshPtr()> make;
    Vec3 size;    // of the bounds
    Vec3 centre;  // of the bounds
};

class PrimitivesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitivesTest, FrontFacesPointOutAndBoundsFitTheSize) {
    const Shape& shape = GetParam();
    const MeshPtr mesh = shape.make();
    ASSERT_FALSE(mesh->indices.empty());
    // The loop below looks up normals with position indices, so the arrays must match in length
    // before it starts.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    EXPECT_LT(glm::length(mesh->bounds.size() - shape.size), 1e-3f);
    EXPECT_LT(glm::length(mesh->bounds.center() - shape.centre), 1e-3f);

    int inward = 0, disagreeing = 0;
    // Testing i + 2 keeps the last read in range and avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        // An assertion, not an expectation: it leaves the test before a bad index is used to read
        // positions.
        ASSERT_LT(std::max({a, b, c}), mesh->positions.size());
        // The renderer's front faces: clockwise seen from outside, in a left-handed space.
        const Vec3 face =
            glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[c] - mesh->positions[a]);
        // The cross product's length is twice the area, so a triangle collapsed almost to a line
        // or point has no direction worth testing.
        if (glm::length(face) < 1e-7f) continue;
        const Vec3 centroid = (mesh->positions[a] + mesh->positions[b] + mesh->positions[c]) / 3.0f;
        // Works because the shapes are convex around their centre. On the box of width 2, a
        // right-hand triangle has its centroid at x = 1 and must face +x; reversed winding makes
        // the product negative.
        if (glm::dot(face, centroid - shape.centre) < 0) ++inward;
        // The three normals are summed, so on smooth shapes a single corner may lean away as long
        // as the sum stays on the face's side.
        if (glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[c]) < 0) ++disagreeing;
    }
    EXPECT_EQ(inward, 0);
    EXPECT_EQ(disagreeing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitivesTest,
    ::testing::Values(Shape{"box",
                            [] {
                                return Primitives::Box({2, 1, 3});
                            },
                            {2, 1, 3},
                            {0, 0, 0}},
                      Shape{"rounded box",
                            [] {
                                return Primitives::RoundedBox({2, 1, 3}, 0.3f, 3);
                            },
                            {2, 1, 3},
                            {0, 0, 0}},
                      Shape{"rounded to a ball",
                            [] {
                                // A radius of 5 is far more than half the side, yet the bounds
                                // must stay at 1, so the radius has to be limited to fit.
                                return Primitives::RoundedBox({1, 1, 1}, 5, 4);
                            },
                            {1, 1, 1},
                            {0, 0, 0}},
                      Shape{"sphere", [] { return Primitives::Sphere(0.5f, 8, 12); }, {1, 1, 1}, {0, 0, 0}},
                      Shape{
                          "cylinder", [] { return Primitives::Cylinder(0.5f, 2, 16); }, {1, 2, 1}, {0, 1, 0}},
                      Shape{"bevelled cylinder",
                            [] { return Primitives::Cylinder(0.5f, 2, 16, 0.2f); },
                            {1, 2, 1},
                            {0, 1, 0}}),
    [](const ::testing::TestParamInfo<Shape>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "rounded box" becomes
        // "rounded_box".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PrimitivesPlaneTest, FacesUpAndTilesItsTexture) {
    const MeshPtr plane = Primitives::Plane({4, 2}, {4, 2});
    // Same winding rule as above, applied to the first triangle: its cross product must point up.
    const Vec3 face = glm::cross(plane->positions[plane->indices[1]] - plane->positions[plane->indices[0]],
                                 plane->positions[plane->indices[2]] - plane->positions[plane->indices[0]]);
    EXPECT_GT(face.y, 0);
    EXPECT_EQ(plane->bounds.size(), Vec3(4, 0, 2));
    EXPECT_EQ(plane->uvs[2], Vec2(4, 2));
}

}  // namespace
}  // namespace engine
