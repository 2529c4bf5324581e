#pragma once
// Triangles of each shape in its own space, before it is placed and painted. Every shape
// comes out closed, with outward normals and front faces wound clockwise as the engine
// draws them (the face normal is cross(b - a, c - a)).
#include <cstdint>
#include <vector>

#include "content/models/Shapes.h"

namespace content {

struct Geometry {
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> normals;
    std::vector<engine::Vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(const engine::Vec3& position, const engine::Vec3& normal, const engine::Vec2& uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
};

Geometry Generate(const RoundedBox& box);
Geometry Generate(const Sphere& sphere);
Geometry Generate(const IcoSphere& sphere);
Geometry Generate(const Capsule& capsule);
Geometry Generate(const Cylinder& cylinder);
Geometry Generate(const Cone& cone);
Geometry Generate(const Torus& torus);
Geometry Generate(const Lathe& lathe);
Geometry Generate(const Extrusion& extrusion);

// Splits a simple polygon (counter-clockwise, no repeated points) into triangles by clipping
// ears; returns index triples, each counter-clockwise.
std::vector<uint32_t> TriangulatePolygon(const std::vector<engine::Vec2>& polygon);

}  // namespace content
