/*
 * Builds each shape as a grid of vertices and then joins neighbouring grid points into triangles.
 * AddVertex keeps positions, normals and uvs the same length and hands back the index that the
 * triangle helpers use. Those helpers choose the winding from the vertex normals, so a shape need
 * not care in which order it walks its corners, but its normals must be in place before its
 * triangles. Finish comes last, as the bounds depend on the final positions.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a triangle whose front faces `outward`, flipping the order if needed.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    // The same cross product as in Mesh::RecalculateNormals, so recalculated normals also point
    // outward.
    const Vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must go round the edge in order, either way, because the quad is split along a to c.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const Vec3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c] + mesh.normals[d];
    AddTriangle(mesh, a, b, c, outward);
    AddTriangle(mesh, a, c, d, outward);
}

uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

MeshPtr Finish(MeshPtr mesh) {
    mesh->RecalculateBounds();
    return mesh;
}

// Grid positions along one axis of a rounded box face: evenly spaced in angle over each
// rounded edge, so the curve is smooth with few steps.
std::vector<float> RoundedTicks(float half, float radius, int segments) {
    std::vector<float> ticks;
    for (int k = 0; k <= segments; ++k) {
        // The angle runs from -45 degrees at the box edge to 0 where the flat part starts; the
        // adjoining face covers the other 45. For half 1, radius 0.5 and 2 segments the ticks are
        // -1, -0.707, -0.5, 0.5, 0.707, 1.
        const float angle = -0.25f * kPi * (1.0f - static_cast<float>(k) / segments);
        ticks.push_back(-half + radius + radius * std::tan(angle));
    }
    // When the radius equals half there is no flat part, and this tick would repeat the one at 0.
    if (radius < half) ticks.push_back(half - radius);
    for (int k = segments - 1; k >= 0; --k) ticks.push_back(-ticks[k]);
    return ticks;
}

}  // namespace

MeshPtr Primitives::Box(const Vec3& size) {
    // With radius 0 each face is a single quad with its own four vertices, which keeps the edges
    // sharp.
    return RoundedBox(size, 0, 1);
}

MeshPtr Primitives::RoundedBox(const Vec3& size, float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = radius > 0 ? "RoundedBox" : "Box";
    // The tiny minimum keeps the uv division below away from zero for a flat box.
    const Vec3 half = glm::max(size * 0.5f, Vec3(1e-4f));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = radius > 0 ? std::max(1, segments) : 1;
    const Vec3 inner = half - Vec3(radius);

    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const std::vector<float> us =
                radius > 0 ? RoundedTicks(half[u], radius, segments) : std::vector<float>{-half[u], half[u]};
            const std::vector<float> vs =
                radius > 0 ? RoundedTicks(half[v], radius, segments) : std::vector<float>{-half[v], half[v]};
            const uint32_t first = static_cast<uint32_t>(mesh->positions.size());
            for (float b : vs) {
                for (float a : us) {
                    Vec3 p(0);
                    p[axis] = sign * half[axis];
                    p[u] = a;
                    p[v] = b;
                    // The nearest point of the inner box, which is the full box shrunk by the
                    // radius. Pushing out from it by the radius leaves flat areas in place and
                    // rounds edges and corners. For half 1 and radius 0.5, corner (1, 1, 1) has
                    // core (0.5, 0.5, 0.5) and lands at about 0.789 on each axis.
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    Vec3 normal(0);
                    normal[axis] = static_cast<float>(sign);
                    Vec3 position = p;
                    if (radius > 0) {
                        // Never a zero vector: along the face axis p lies a full radius outside
                        // the core.
                        normal = glm::normalize(p - core);
                        position = core + normal * radius;
                    }
                    const Vec2 uv{(a / half[u]) * 0.5f + 0.5f, (b / half[v]) * 0.5f + 0.5f};
                    AddVertex(*mesh, position, normal, uv);
                }
            }
            const uint32_t columns = static_cast<uint32_t>(us.size());
            for (uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (uint32_t i = 0; i + 1 < columns; ++i) {
                    const uint32_t a = first + j * columns + i;
                    AddQuad(*mesh, a, a + 1, a + 1 + columns, a + columns);
                }
        }
    }
    return Finish(mesh);
}

MeshPtr Primitives::Sphere(float radius, int rings, int segments) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    for (int r = 0; r <= rings; ++r) {
        const float polar = kPi * static_cast<float>(r) / rings;
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = 2 * kPi * static_cast<float>(s) / segments;
            const Vec3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                         std::sin(polar) * std::sin(azimuth)};
            AddVertex(*mesh, n * radius, n,
                      {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    const uint32_t columns = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * columns + s;
            // At the poles a whole ring shares one point, so the triangle with two corners there
            // is left out. The default 12 rings and 20 segments give 2 * 20 * 11 = 440 triangles.
            if (r > 0) AddTriangle(*mesh, a, a + 1, a + columns + 1, mesh->normals[a + 1]);
            if (r + 1 < static_cast<uint32_t>(rings))
                AddTriangle(*mesh, a, a + columns + 1, a + columns, mesh->normals[a + columns]);
        }
    return Finish(mesh);
}

MeshPtr Primitives::Cylinder(float radius, float height, int segments, float bevel) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    segments = std::max(3, segments);
    // A larger bevel would push the rim past the axis or make the two rims overlap.
    bevel = std::clamp(bevel, 0.0f, std::min(radius, height * 0.5f));
    // The profile from the bottom centre round the rims to the top centre: radius, height, normal.
    struct Point {
        float r, y;
        Vec2 normal;  // in the (radial, up) plane
    };
    std::vector<Point> profile;
    profile.push_back({0, 0, {0, -1}});
    const int bevelSteps = bevel > 0 ? 3 : 0;
    // Adds a quarter circle of profile points, turning the normal with it: from down to outward at
    // the bottom rim, from outward to up at the top.
    auto rim = [&](float centreR, float centreY, float fromAngle) {
        if (bevelSteps == 0) return;
        for (int k = 0; k <= bevelSteps; ++k) {
            const float angle = fromAngle + 0.5f * kPi * static_cast<float>(k) / bevelSteps;
            const Vec2 n{std::cos(angle), std::sin(angle)};
            profile.push_back({centreR + n.x * bevel, centreY + n.y * bevel, n});
        }
    };
    if (bevelSteps == 0) {
        // Sharp rims need each point twice, once with the cap's normal and once with the side's,
        // or the shading would blend across the edge.
        profile.push_back({radius, 0, {0, -1}});
        profile.push_back({radius, 0, {1, 0}});
        profile.push_back({radius, height, {1, 0}});
        profile.push_back({radius, height, {0, 1}});
    } else {
        rim(radius - bevel, bevel, -0.5f * kPi);
        rim(radius - bevel, height - bevel, 0);
    }
    profile.push_back({0, height, {0, 1}});

    const uint32_t columns = static_cast<uint32_t>(segments + 1);
    for (size_t p = 0; p < profile.size(); ++p)
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = 2 * kPi * static_cast<float>(s) / segments;
            const Vec3 radial{std::cos(azimuth), 0, std::sin(azimuth)};
            const Point& point = profile[p];
            const Vec3 normal = glm::normalize(radial * point.normal.x + kVec3Up * point.normal.y);
            // The lower limit avoids dividing by zero when the height is 0.
            AddVertex(*mesh, radial * point.r + kVec3Up * point.y, normal,
                      {static_cast<float>(s) / segments, point.y / std::max(height, 1e-4f)});
        }
    for (uint32_t p = 0; p + 1 < profile.size(); ++p) {
        // Rings at the same place (the sharp rims) make no faces.
        if (profile[p].r == profile[p + 1].r && profile[p].y == profile[p + 1].y) continue;
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = p * columns + s;
            const Vec3 outward = mesh->normals[a] + mesh->normals[a + columns] + mesh->normals[a + 1];
            // A ring of radius 0 is a single point, so each cap gets one triangle per segment
            // instead of two.
            if (profile[p].r > 0) AddTriangle(*mesh, a, a + 1, a + columns + 1, outward);
            if (profile[p + 1].r > 0) AddTriangle(*mesh, a, a + columns + 1, a + columns, outward);
        }
    }
    return Finish(mesh);
}

MeshPtr Primitives::Plane(const Vec2& size, const Vec2& tiles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    const Vec2 half = size * 0.5f;
    // The uvs run from 0 to `tiles`, so repeats depend on the texture wrapping.
    const uint32_t a = AddVertex(*mesh, {-half.x, 0, -half.y}, kVec3Up, {0, 0});
    const uint32_t b = AddVertex(*mesh, {half.x, 0, -half.y}, kVec3Up, {tiles.x, 0});
    const uint32_t c = AddVertex(*mesh, {half.x, 0, half.y}, kVec3Up, {tiles.x, tiles.y});
    const uint32_t d = AddVertex(*mesh, {-half.x, 0, half.y}, kVec3Up, {0, tiles.y});
    AddQuad(*mesh, a, b, c, d);
    return Finish(mesh);
}

void Primitives::Paint(Mesh& mesh, const Color& color) {
    // Call this once the geometry is complete, since colours must match the positions one to one.
    mesh.colors.assign(mesh.positions.size(), color);
    // Tells the renderer to upload the mesh again.
    ++mesh.version;
}

}  // namespace engine
