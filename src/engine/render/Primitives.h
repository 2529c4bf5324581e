#pragma once
// Ready-made meshes for scenery and tests: boxes with rounded edges, spheres, cylinders
// and floor planes, centred on the origin (planes and cylinders stand on it), with
// normals, uvs and bounds. Front faces are clockwise as seen from outside, as the renderer
// expects. Each call makes a new mesh: make one per shape and share it.
#include "engine/render/Mesh.h"

namespace engine {

struct Primitives {
    static MeshPtr Box(const Vec3& size);
    // `radius` is clamped to half the smallest side; `segments` steps per rounded edge.
    static MeshPtr RoundedBox(const Vec3& size, float radius, int segments = 3);
    static MeshPtr Sphere(float radius, int rings = 12, int segments = 20);
    // Stands on the origin, axis along y; `bevel` rounds the rims.
    static MeshPtr Cylinder(float radius, float height, int segments = 20, float bevel = 0);
    // Lies in the x-z plane facing up, `tiles` repeats of the texture across it.
    static MeshPtr Plane(const Vec2& size, const Vec2& tiles = {1, 1});
    // Gives every vertex one colour (multiplied by the material colour).
    static void Paint(Mesh& mesh, const Color& color);
};

}  // namespace engine
