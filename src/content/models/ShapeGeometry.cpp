/*
 * Turns shape descriptions into vertices and triangle indices. Sphere, capsule, cylinder, cone,
 * torus and lathe first build a profile in a plane, which `Revolve` then sweeps around y; box,
 * icosphere and extrusion write their vertices directly. Normals travel with the profile points,
 * and a hard corner is two points at one place with different normals, so the code that joins
 * neighbouring points skips such pairs. Triangles a, b, c are ordered so that cross(b - a, c - a)
 * points out of the solid, provided a lathe profile runs up the outside.
 */
#include "content/models/ShapeGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = 2 * kPi;
constexpr float kEpsilon = 1e-6f;
// Corners of a profile or outline whose faces turn by more than this keep a hard edge.
constexpr float kCreaseDegrees = 50;
// The cosine falls as the angle grows, so a dot product below this value, about 0.64, means a
// sharper turn. An octagon's 45 degree corners (0.71) are smoothed, a square's (0) are split.
const float kCreaseCosine = std::cos(kCreaseDegrees * kPi / 180);

// A point of a lathe profile, (distance from the axis, height), or of an extrusion's
// cross-section, (outward offset, depth), with its outward normal in the same plane.
struct ProfileVertex {
    Vec2 position;
    Vec2 normal;
};

// Positive when `b` lies counter-clockwise of `a`, and zero when they are parallel. The area,
// convexity and inside tests below rely on this sign.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The outward normal of the segment a -> b for a profile running up the outside, or an
// outline running counter-clockwise.
Vec2 SegmentNormal(Vec2 a, Vec2 b) {
    // The points must differ, since a zero vector has no direction to normalize; `WithoutRepeats`
    // sees to that before corners are shaded. Going up from (1, 0) to (1, 2) gives d = (0, 2) and
    // the normal (1, 0).
    const Vec2 d = b - a;
    return glm::normalize(Vec2(d.y, -d.x));
}

// Exact at quarter turns, so arcs that end on a flat face share its coordinates bit for bit.
Vec2 Direction(float angle) {
    const float quarters = angle / kHalfPi;
    const float nearest = std::round(quarters);
    if (std::abs(quarters - nearest) < 1e-5f) {
        static constexpr std::array<Vec2, 4> kQuarters{Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)};
        // The remainder of a negative number is negative in C++, so 4 is added before the second
        // remainder: -90 degrees is quarter -1, which becomes 3 and picks (0, -1).
        return kQuarters[((static_cast<int>(nearest) % 4) + 4) % 4];
    }
    return {std::cos(angle), std::sin(angle)};
}

// The arc around `centre` from angle `from` to angle `to` (radians, counter-clockwise when
// to > from). A zero radius leaves just the two ends: a hard corner.
void AppendArc(std::vector<ProfileVertex>& out, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends share one position but carry the normals of the two faces that meet there.
    // `Revolve` and the extrusion build no triangles between them.
    if (radius <= kEpsilon) {
        out.push_back({centre, Direction(from)});
        out.push_back({centre, Direction(to)});
        return;
    }
    steps = std::max(steps, 1);
    for (int i = 0; i <= steps; ++i) {
        // The last step takes `to` itself, so rounding in the interpolation cannot move the end of
        // the arc. There are `steps` + 1 vertices in all.
        const Vec2 direction =
            Direction(i == steps ? to : from + (to - from) * static_cast<float>(i) / steps);
        out.push_back({centre + direction * radius, direction});
    }
}

// Normals for a polyline: smooth across gentle corners, split in two at sharp ones.
std::vector<ProfileVertex> ShadeCorners(const std::vector<Vec2>& points, bool closed) {
    std::vector<ProfileVertex> out;
    const size_t count = points.size();
    if (count < 2) return out;
    // segment[i] is the normal of the edge leaving point i. A closed line has one more edge, from
    // the last point back to the first.
    std::vector<Vec2> segment(closed ? count : count - 1);
    for (size_t i = 0; i < segment.size(); ++i)
        segment[i] = SegmentNormal(points[i], points[(i + 1) % count]);
    for (size_t i = 0; i < count; ++i) {
        const bool hasBefore = closed || i > 0;
        const bool hasAfter = closed || i + 1 < count;
        // The ends of an open line have an edge on one side only and use its normal for both, so
        // they are not split. On a closed line point 0 wraps round to the last edge.
        const Vec2 before = hasBefore ? segment[(i + segment.size() - 1) % segment.size()] : segment[i];
        const Vec2 after = hasAfter ? segment[i % segment.size()] : before;
        if (glm::dot(before, after) < kCreaseCosine) {
            out.push_back({points[i], before});
            out.push_back({points[i], after});
        } else {
            // Normals that reach this branch are at most 50 degrees apart, so their sum cannot
            // vanish.
            out.push_back({points[i], glm::normalize(before + after)});
        }
    }
    return out;
}

// Drops only neighbours that coincide; a point visited again later stays. Outlines do bring such
// pairs: in a rounded rectangle whose radius is half its height, two arcs end and start at the
// same point.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points, bool closed) {
    std::vector<Vec2> out;
    for (const Vec2& p : points) {
        if (out.empty() || glm::distance(out.back(), p) > kEpsilon) out.push_back(p);
    }
    while (closed && out.size() > 1 && glm::distance(out.front(), out.back()) <= kEpsilon) out.pop_back();
    return out;
}

// Uses the same tolerance as `WithoutRepeats`, so points kept there as distinct are not taken for
// a split corner here.
bool SamePlace(Vec2 a, Vec2 b) {
    return glm::distance(a, b) <= kEpsilon;
}

// Turns a profile around y. Profile points on the axis become poles: one vertex per wedge,
// so that every wedge keeps its own normal and no triangle collapses.
Geometry Revolve(const std::vector<ProfileVertex>& profile, int segments, bool closed) {
    Geometry g;
    segments = std::max(segments, 3);
    const size_t count = profile.size();
    if (count < 2) return g;
    // Rows differ in length, so the index of each row's first vertex is recorded instead of
    // computed from a fixed stride.
    std::vector<uint32_t> first(count);
    std::vector<bool> pole(count);
    for (size_t k = 0; k < count; ++k) {
        const ProfileVertex& p = profile[k];
        const float v = static_cast<float>(k) / static_cast<float>(count - 1);
        pole[k] = p.position.x <= kEpsilon;
        first[k] = static_cast<uint32_t>(g.positions.size());
        // A ring has one column more than it has wedges: the last repeats the first in place but
        // has u = 1 instead of 0. With 8 segments a ring has 9 vertices and a pole 8.
        const int columns = pole[k] ? segments : segments + 1;
        for (int j = 0; j < columns; ++j) {
            // The remainder sends the extra column back to angle 0, so both sides of the seam have
            // identical positions. A pole vertex takes the angle at the middle of its wedge, 22.5
            // degrees for the first of 8.
            const float turn = pole[k] ? (j + 0.5f) / segments : static_cast<float>(j % segments) / segments;
            const Vec2 around = Direction(turn * kTwoPi);
            const float radius = pole[k] ? 0.0f : p.position.x;
            const Vec3 position(radius * around.x, p.position.y, radius * around.y);
            const Vec3 normal =
                glm::normalize(Vec3(p.normal.x * around.x, p.normal.y, p.normal.x * around.y));
            const float u = pole[k] ? turn : static_cast<float>(j) / segments;
            g.AddVertex(position, normal, {u, v});
        }
    }
    const size_t pairs = closed ? count : count - 1;
    for (size_t k = 0; k < pairs; ++k) {
        const size_t a = k, b = (k + 1) % count;
        // Two kinds of pair have no surface between them: the halves of a hard corner, and two
        // points that both lie on the axis.
        if (SamePlace(profile[a].position, profile[b].position) || (pole[a] && pole[b])) continue;
        for (int j = 0; j < segments; ++j) {
            const uint32_t a0 = first[a] + j, a1 = first[a] + j + 1;
            const uint32_t b0 = first[b] + j, b1 = first[b] + j + 1;
            // Next to a pole a wedge is one triangle. Only the pole's column j is used, because j
            // + 1 would run past its shorter row on the last wedge.
            if (pole[a]) {
                g.AddTriangle(b0, b1, a0);
            } else if (pole[b]) {
                g.AddTriangle(a0, b0, a1);
            } else {
                g.AddTriangle(a0, b0, a1);
                g.AddTriangle(b0, b1, a1);
            }
        }
    }
    return g;
}

// Coordinates along one axis of a rounded box face, from -half to half: the flat middle and
// `steps` stops across each rounded edge, spaced so the edge turns in even angles.
std::vector<float> BevelStops(float half, float radius, int steps) {
    // For half = 1, radius = 0.4 and 2 steps the stops are -1, -0.77, -0.6, 0.6, 0.77 and 1. The
    // tangent is there because the box later projects these flat positions onto a circle, where
    // equal spacing would give unequal angles.
    const float inner = half - radius;
    auto stop = [&](int k) {
        // Returning `half` unrounded lets adjoining faces meet at the same border. With no steps
        // this is the only stop, leaving just -half and half.
        if (k == steps) return half;
        return inner + radius * std::tan(kPi / 4 * static_cast<float>(k) / static_cast<float>(steps));
    };
    std::vector<float> stops;
    for (int k = steps; k >= 0; --k) stops.push_back(-stop(k));
    for (int k = 0; k <= steps; ++k) {
        const float s = stop(k);
        // When the radius takes up the whole half, the flat middle has no width and its two stops
        // merge into one.
        if (s - stops.back() > kEpsilon) stops.push_back(s);
    }
    return stops;
}

}  // namespace

// The three arrays must stay the same length, since one index addresses all of them; adding
// through here keeps them in step.
uint32_t Geometry::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

Geometry Generate(const RoundedBox& box) {
    Geometry g;
    // The lower bound keeps a flat or negative size from causing a division by zero in the texture
    // coordinates.
    const Vec3 half = glm::max(box.size * 0.5f, Vec3(kEpsilon));
    const float radius = std::clamp(box.radius, 0.0f, std::min({half.x, half.y, half.z}));
    const bool round = radius > kEpsilon;
    // One segment or fewer on a box with a radius means a flat cut. Otherwise the halved count
    // rounds up, so 3 and 4 segments both give 2 steps per face.
    const bool chamfer = round && box.segments <= 1;
    // Each face covers half of every edge it meets, so a round edge of n segments takes n / 2
    // on each side.
    const int steps = !round ? 0 : chamfer ? 1 : (std::max(box.segments, 2) + 1) / 2;
    const std::array<std::vector<float>, 3> stops{BevelStops(half.x, radius, steps),
                                                  BevelStops(half.y, radius, steps),
                                                  BevelStops(half.z, radius, steps)};
    // Face axis, its sign, and the two axes across it, chosen so that cross(u, v) points out.
    struct Face {
        int axis, u, v;
        float sign;
    };
    static constexpr std::array<Face, 6> kFaces{Face{0, 1, 2, 1},  Face{0, 2, 1, -1}, Face{1, 2, 0, 1},
                                                Face{1, 0, 2, -1}, Face{2, 0, 1, 1},  Face{2, 1, 0, -1}};
    // The box shrunk by the radius. Surface points lie at the radius from it, which is what rounds
    // edges and corners together.
    const Vec3 inner = half - radius;
    for (const Face& face : kFaces) {
        const std::vector<float>& us = stops[face.u];
        const std::vector<float>& vs = stops[face.v];
        // Faces share no vertices, so each can have its own normals and texture coordinates. A box
        // without a radius comes to 24 vertices and 12 triangles.
        const uint32_t first = static_cast<uint32_t>(g.positions.size());
        for (size_t iu = 0; iu < us.size(); ++iu) {
            for (size_t iv = 0; iv < vs.size(); ++iv) {
                Vec3 p(0);
                p[face.axis] = face.sign * half[face.axis];
                p[face.u] = us[iu];
                p[face.v] = vs[iv];
                Vec3 normal(0), position = p;
                normal[face.axis] = face.sign;
                if (round) {
                    // `p` lies on the outer face, a full radius beyond `inner` along the face
                    // axis, so `out` has a length to normalize. Over the flat middle it points
                    // straight out and the position stays put.
                    const Vec3 core = glm::clamp(p, -inner, inner);
                    const Vec3 out = p - core;
                    normal = glm::normalize(out);
                    // A chamfer keeps the edge flat: the point moves along a plane, not a circle.
                    const float reach = chamfer
                                            ? radius / (std::abs(out.x) + std::abs(out.y) + std::abs(out.z)) *
                                                  glm::length(out)
                                            : radius;
                    // For a chamfer the offsets along the axes add up to the radius: an edge point
                    // with out = (r, r, 0) lands at (r/2, r/2, 0), on the line between the two
                    // flat faces.
                    position = core + normal * reach;
                }
                // Taken from the unrounded `p`, so the coordinates run from 0 to 1 across the full
                // face.
                const Vec2 uv((p[face.u] + half[face.u]) / (2 * half[face.u]),
                              (p[face.v] + half[face.v]) / (2 * half[face.v]));
                g.AddVertex(position, normal, uv);
            }
        }
        const uint32_t rows = static_cast<uint32_t>(vs.size());
        for (uint32_t iu = 0; iu + 1 < us.size(); ++iu) {
            for (uint32_t iv = 0; iv + 1 < rows; ++iv) {
                // Vertices were added with `iv` running fastest, so one step in u skips a whole
                // run of `rows` vertices.
                const uint32_t p00 = first + iu * rows + iv, p10 = p00 + rows, p01 = p00 + 1, p11 = p10 + 1;
                g.AddTriangle(p00, p10, p11);
                g.AddTriangle(p00, p11, p01);
            }
        }
    }
    return g;
}

Geometry Generate(const Sphere& sphere) {
    std::vector<ProfileVertex> profile;
    // Half a circle from the bottom pole to the top one. At least 2 rings are needed, because with
    // 1 both points would be on the axis and no surface would remain.
    AppendArc(profile, Vec2(0), std::max(sphere.radius, kEpsilon), -kHalfPi, kHalfPi,
              std::max(sphere.rings, 2));
    return Revolve(profile, sphere.segments, false);
}

Geometry Generate(const IcoSphere& sphere) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> points{{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                             {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : points) p = glm::normalize(p);
    std::vector<std::array<uint32_t, 3>> faces{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                               {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                               {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                               {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Wind every face so that it faces away from the centre.
    for (auto& f : faces) {
        const Vec3 n = glm::cross(points[f[1]] - points[f[0]], points[f[2]] - points[f[0]]);
        if (glm::dot(n, points[f[0]] + points[f[1]] + points[f[2]]) < 0) std::swap(f[1], f[2]);
    }
    // Each level turns a triangle into four: 20, 80, 320 and at most 1280.
    const int subdivisions = std::clamp(sphere.subdivisions, 0, 3);
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            // Ordering the pair gives an edge the same key from both of its triangles, so they
            // share one midpoint and no crack opens. `std::minmax` returns references to the
            // parameters, valid until the lambda returns; the map stores copies.
            const auto key = std::minmax(a, b);
            const auto found = middles.find(key);
            if (found != middles.end()) return found->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            const uint32_t index = static_cast<uint32_t>(points.size() - 1);
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        for (const auto& [a, b, c] : faces) {
            const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner triangles and the middle one, all in the winding of the parent, so the
            // outward check above need not be repeated.
            finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    Geometry g;
    const float radius = std::max(sphere.radius, kEpsilon);
    for (const Vec3& p : points) {
        g.AddVertex(p * radius, p, {std::atan2(p.z, p.x) / kTwoPi + 0.5f, p.y * 0.5f + 0.5f});
    }
    for (const auto& [a, b, c] : faces) g.AddTriangle(a, b, c);
    return g;
}

Geometry Generate(const Capsule& capsule) {
    const float radius = std::max(capsule.radius, kEpsilon);
    // A height below the diameter is raised to it, which leaves a sphere: radius 0.5 and height
    // 0.6 put both arc centres at y = 0. Otherwise the gap between the two arcs becomes the
    // straight side.
    const float half = std::max(capsule.height * 0.5f, radius);
    const int rings = std::max(capsule.rings, 1);
    std::vector<ProfileVertex> profile;
    AppendArc(profile, {0, -half + radius}, radius, -kHalfPi, 0, rings);
    AppendArc(profile, {0, half - radius}, radius, 0, kHalfPi, rings);
    return Revolve(profile, capsule.segments, false);
}

Geometry Generate(const Cylinder& cylinder) {
    const float radius = std::max(cylinder.radius, kEpsilon);
    const float half = std::max(cylinder.height * 0.5f, kEpsilon);
    const float bevel = std::clamp(cylinder.bevel, 0.0f, std::min(radius, half));
    // The profile starts and ends on the axis, which closes the cylinder with flat caps. With no
    // bevel the arcs shrink to hard corners between cap and side.
    std::vector<ProfileVertex> profile{{{0, -half}, {0, -1}}};
    AppendArc(profile, {radius - bevel, -half + bevel}, bevel, -kHalfPi, 0, cylinder.bevelSegments);
    AppendArc(profile, {radius - bevel, half - bevel}, bevel, 0, kHalfPi, cylinder.bevelSegments);
    profile.push_back({{0, half}, {0, 1}});
    return Revolve(profile, cylinder.segments, false);
}

Geometry Generate(const Cone& cone) {
    const float radius = std::max(cone.radius, kEpsilon);
    const float height = std::max(cone.height, kEpsilon);
    // The side's outward normal as (radial, up). Radius 3 and height 4 give (0.8, 0.6).
    const Vec2 slant = glm::normalize(Vec2(height, radius));
    const float slantAngle = std::atan2(slant.y, slant.x);
    // The rim's arc touches the base and the side; its centre must stay off the axis.
    const float bevel = std::clamp(cone.bevel, 0.0f, 0.9f * radius * slant.x / (1 + slant.y));
    const float tip = std::clamp(cone.tipRadius, 0.0f, 0.5f * radius * slant.x);
    std::vector<ProfileVertex> profile{{{0, 0}, {0, -1}}};
    // This centre is one bevel away from both the base and the side. For the 3 by 4 cone its x is
    // 3 - 2 * bevel; the largest bevel allowed, 1.35, leaves it at 0.3.
    AppendArc(profile, {radius - bevel * (1 + slant.y) / slant.x, bevel}, bevel, -kHalfPi, slantAngle,
              cone.bevelSegments);
    if (tip > kEpsilon) {
        // The tip's centre sits on the axis at a distance `tip` from the side. In the same cone a
        // tip of 0.6 puts it at y = 3, so the rounded top ends at 3.6 instead of 4.
        AppendArc(profile, {0, (radius * slant.x - tip) / slant.y}, tip, slantAngle, kHalfPi,
                  std::max(cone.bevelSegments, 2));
    } else {
        profile.push_back({{0, height}, slant});
    }
    return Revolve(profile, cone.segments, false);
}

Geometry Generate(const Torus& torus) {
    const int sides = std::max(torus.sides, 3);
    const float tube = std::max(torus.tubeRadius, kEpsilon);
    // Keeps the inner side of the tube from crossing the axis.
    const float radius = std::max(torus.radius, tube + kEpsilon);
    std::vector<ProfileVertex> profile;
    for (int k = 0; k < sides; ++k) {
        const Vec2 direction = Direction(kTwoPi * static_cast<float>(k) / sides);
        profile.push_back({Vec2(radius, 0) + direction * tube, direction});
    }
    // Closed, because the profile does not repeat its first point: the last row is joined back to
    // row 0.
    return Revolve(profile, torus.segments, true);
}

Geometry Generate(const Lathe& lathe) {
    std::vector<Vec2> points = lathe.profile;
    // Clamping comes before repeats are removed, as points left of the axis may land on each
    // other. Fewer than two distinct points give an empty geometry.
    for (Vec2& p : points) p.x = std::max(p.x, 0.0f);
    return Revolve(ShadeCorners(WithoutRepeats(points, false), false), lathe.segments, false);
}

Geometry Generate(const Extrusion& extrusion) {
    Geometry g;
    std::vector<Vec2> outline = WithoutRepeats(extrusion.outline, true);
    if (outline.size() < 3) return g;
    float area = 0;
    // Sums to twice the signed area. A negative sum means the outline runs clockwise; it is then
    // reversed, since the normals and triangles below assume counter-clockwise.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (std::abs(area) <= kEpsilon) return g;
    if (area < 0) std::reverse(outline.begin(), outline.end());
    // Points on a straight run add nothing but thin triangles.
    for (size_t i = 0; i < outline.size() && outline.size() > 3;) {
        const size_t n = outline.size();
        const Vec2 a = outline[(i + n - 1) % n], b = outline[i], c = outline[(i + 1) % n];
        // Scaling by both lengths makes this a test of the sine of the turn, independent of the
        // outline's size. After an erase `i` stays, because the next point has moved into its
        // place.
        if (std::abs(Cross(b - a, c - b)) <= kEpsilon * glm::length(b - a) * glm::length(c - b)) {
            outline.erase(outline.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    const size_t n = outline.size();

    const float depth = std::max(extrusion.depth, kEpsilon);
    const float bevel = std::clamp(extrusion.bevel, 0.0f, depth * 0.5f);
    std::vector<ProfileVertex> section;
    if (bevel > kEpsilon) {
        // The section runs from front to back, inset by the bevel at both ends and at the full
        // outline between. Depth 0.08 with bevel 0.028 goes from offset -0.028 at z = -0.04 to
        // offset 0 at z = -0.012, then mirrors that.
        AppendArc(section, {-bevel, -depth / 2 + bevel}, bevel, -kHalfPi, 0, extrusion.bevelSegments);
        AppendArc(section, {-bevel, depth / 2 - bevel}, bevel, 0, kHalfPi, extrusion.bevelSegments);
    } else {
        section = {{{0, -depth / 2}, {1, 0}}, {{0, depth / 2}, {1, 0}}};
    }

    // Offsetting along the mitre keeps every edge's bevel the same width.
    std::vector<Vec2> mitre(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = SegmentNormal(outline[(i + n - 1) % n], outline[i]);
        const Vec2 after = SegmentNormal(outline[i], outline[(i + 1) % n]);
        // At a right angle the dot product is 0 and the result is √2 long, which moves both edges
        // by exactly 1. The floor of 0.2 limits the spike at turns beyond about 143 degrees.
        mitre[i] = (before + after) / std::max(1 + glm::dot(before, after), 0.2f);
    }
    std::vector<std::vector<Vec3>> rings(section.size(), std::vector<Vec3>(n));
    for (size_t k = 0; k < section.size(); ++k) {
        for (size_t i = 0; i < n; ++i) {
            const Vec2 p = outline[i] + mitre[i] * section[k].position.x;
            rings[k][i] = Vec3(p, section[k].position.y);
        }
    }

    // Columns around the outline: one per point, two where a sharp corner splits the normal.
    struct Column {
        size_t point;
        Vec2 normal;
        float u;
    };
    std::vector<Column> columns;
    float perimeter = 0;
    for (size_t i = 0; i < n; ++i) perimeter += glm::distance(outline[i], outline[(i + 1) % n]);
    float travelled = 0;
    const std::vector<ProfileVertex> corners = ShadeCorners(outline, true);
    for (size_t c = 0, i = 0; c < corners.size(); ++c) {
        // The halves of a split corner follow each other at one position, so a change of position
        // means the next outline point. This relies on the outline having no repeated neighbours.
        if (c > 0 && !SamePlace(corners[c].position, corners[c - 1].position)) {
            travelled += glm::distance(outline[i], outline[i + 1]);
            ++i;
        }
        columns.push_back({i, corners[c].normal, travelled / perimeter});
    }
    const uint32_t firstSide = static_cast<uint32_t>(g.positions.size());
    const uint32_t height = static_cast<uint32_t>(section.size());
    for (const Column& column : columns) {
        for (size_t k = 0; k < section.size(); ++k) {
            const Vec3 normal =
                glm::normalize(Vec3(column.normal * section[k].normal.x, section[k].normal.y));
            g.AddVertex(rings[k][column.point], normal,
                        {column.u, static_cast<float>(k) / static_cast<float>(section.size() - 1)});
        }
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        const size_t next = (c + 1) % columns.size();
        // Both columns belong to one sharp corner and differ only in their normal, so there is no
        // wall between them.
        if (columns[c].point == columns[next].point) continue;
        for (uint32_t k = 0; k + 1 < height; ++k) {
            if (SamePlace(section[k].position, section[k + 1].position)) continue;
            const uint32_t a0 = firstSide + static_cast<uint32_t>(c) * height + k;
            const uint32_t b0 = firstSide + static_cast<uint32_t>(next) * height + k;
            g.AddTriangle(a0, b0, a0 + 1);
            g.AddTriangle(b0, b0 + 1, a0 + 1);
        }
    }

    // Front and back faces, on the inset outline where the bevel starts.
    std::vector<Vec2> cap(n);
    Vec2 low(rings.front()[0]), high = low;
    for (size_t i = 0; i < n; ++i) {
        cap[i] = Vec2(rings.front()[i]);
        low = glm::min(low, cap[i]);
        high = glm::max(high, cap[i]);
    }
    // The section is symmetric, so the back ring has the same x and y as the front one and a
    // single triangulation serves both caps.
    const std::vector<uint32_t> triangles = TriangulatePolygon(cap);
    for (const bool front : {true, false}) {
        const std::vector<Vec3>& ring = front ? rings.front() : rings.back();
        const uint32_t first = static_cast<uint32_t>(g.positions.size());
        for (size_t i = 0; i < n; ++i) {
            g.AddVertex(ring[i], {0, 0, front ? -1 : 1},
                        (cap[i] - low) / glm::max(high - low, Vec2(kEpsilon)));
        }
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const uint32_t a = first + triangles[t], b = first + triangles[t + 1],
                           c = first + triangles[t + 2];
            // Seen from the front the outline runs counter-clockwise; front faces are clockwise.
            if (front) {
                g.AddTriangle(a, c, b);
            } else {
                g.AddTriangle(a, b, c);
            }
        }
    }
    return g;
}

// Cuts off one corner at a time and expects a counter-clockwise polygon. For a square 0, 1, 2, 3
// the first cut is at 0 and gives {3, 0, 1}; the remaining 1, 2, 3 form the last triangle.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> result;
    std::vector<uint32_t> open(polygon.size());
    std::iota(open.begin(), open.end(), 0u);
    auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return Cross(b - a, p - a) >= -kEpsilon && Cross(c - b, p - b) >= -kEpsilon &&
               Cross(a - c, p - c) >= -kEpsilon;
    };
    // Each pass removes one corner whether or not it yields a triangle, so the loop ends for
    // crossing outlines too.
    while (open.size() > 3) {
        const size_t count = open.size();
        size_t chosen = count, fallback = 0;
        float widest = -1;
        for (size_t i = 0; i < count && chosen == count; ++i) {
            const uint32_t before = open[(i + count - 1) % count], at = open[i],
                           after = open[(i + 1) % count];
            const Vec2 a = polygon[before], b = polygon[at], c = polygon[after];
            const float turn = Cross(b - a, c - b);
            if (turn > widest) widest = turn, fallback = i;
            // A straight or inward corner cannot be cut off, but it has already been considered as
            // the fallback.
            if (turn <= kEpsilon) continue;
            bool blocked = false;
            for (const uint32_t other : open) {
                if (other == before || other == at || other == after) continue;
                // Points on the border count as inside, so a cut does not run through another
                // corner that lies on its edge.
                if (inside(polygon[other], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (!blocked) chosen = i;
        }
        // An outline that crosses itself has no ear left; cut the most convex corner anyway.
        if (chosen == count) chosen = fallback;
        const uint32_t before = open[(chosen + count - 1) % count], after = open[(chosen + 1) % count];
        // A fallback corner may be flat or turn inward; it is then dropped without a triangle,
        // which would have no area or face the wrong way.
        if (Cross(polygon[open[chosen]] - polygon[before], polygon[after] - polygon[open[chosen]]) >
            kEpsilon) {
            result.insert(result.end(), {before, open[chosen], after});
        }
        open.erase(open.begin() + static_cast<long>(chosen));
    }
    if (open.size() == 3 &&
        Cross(polygon[open[1]] - polygon[open[0]], polygon[open[2]] - polygon[open[1]]) > kEpsilon) {
        result.insert(result.end(), open.begin(), open.end());
    }
    return result;
}

}  // namespace content
