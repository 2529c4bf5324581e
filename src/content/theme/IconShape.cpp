/*
 * Builds shapes as functions from a point to a signed distance, negative inside and positive
 * outside. The factories make basic shapes, and the combining methods copy their operands into a
 * new function, so a result does not depend on the shapes it came from. Evaluating one runs down
 * through the whole nest.
 */
#include "content/theme/IconShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

using engine::Vec2;

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Turns counterclockwise for positive angles, with y pointing up.
Vec2 Turn(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Exact distance to a closed polygon, signed by the crossing rule.
float PolygonDistance(const std::vector<Vec2>& points, Vec2 p) {
    // Squared distances are compared along the way, leaving a single root for the end. At least
    // one point is needed.
    float best = glm::dot(p - points[0], p - points[0]);
    bool inside = false;
    // j trails i by one, so the first pass handles the closing edge from the last point to the
    // first.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 edge = points[j] - points[i];
        const Vec2 w = p - points[i];
        const Vec2 nearest = w - edge * std::clamp(glm::dot(w, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        best = std::min(best, glm::dot(nearest, nearest));
        // One end counts as included and the other not, so a corner level with p is not crossed
        // twice.
        const bool below = p.y >= points[i].y, above = p.y < points[j].y;
        const bool right = edge.x * w.y > edge.y * w.x;
        if ((below && above && right) || (!below && !above && !right)) inside = !inside;
    }
    return inside ? -std::sqrt(best) : std::sqrt(best);
}

}  // namespace

IconShape IconShape::Circle(Vec2 centre, float radius) {
    return IconShape([=](Vec2 p) { return glm::length(p - centre) - radius; });
}

// The radius runs to the middle of the band: radius 0.3 and width 0.1 cover 0.25 to 0.35.
IconShape IconShape::Ring(Vec2 centre, float radius, float width) {
    return IconShape([=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2; });
}

IconShape IconShape::Box(Vec2 centre, Vec2 half, float corner, float degrees) {
    // Negated because the point is turned back into the box's own axes instead of turning the box.
    const float radians = -degrees * kDegrees;
    return IconShape([=](Vec2 p) {
        const Vec2 local = Turn(p - centre, radians);
        // The half size shrinks by the corner radius, which the last subtraction gives back, so
        // rounding does not enlarge the box. With half width 0.3 and corner 0.05, the point (0.3,
        // 0) gives q.x = 0.05 and distance 0.
        const Vec2 q = glm::abs(local) - (half - Vec2(corner));
        return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    });
}

IconShape IconShape::Stroke(Vec2 a, Vec2 b, float width) {
    return IconShape([=](Vec2 p) {
        const Vec2 ab = b - a;
        // Clamping to the segment rounds the ends, which reach half the width past a and b. The
        // two points must differ, or this divides zero by zero.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - width / 2;
    });
}

// The corner radius is added outside the given points, so the shape comes out larger than they
// are.
IconShape IconShape::Polygon(std::vector<Vec2> points, float corner) {
    return IconShape(
        [points = std::move(points), corner](Vec2 p) { return PolygonDistance(points, p) - corner; });
}

IconShape IconShape::Star(Vec2 centre, float outer, float inner, int points, float corner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Polygon grows the outline by the corner again, so the tips still reach the outer radius.
        const float radius = i % 2 == 0 ? outer - corner : inner - corner;
        // The first tip points straight up; with 5 points, tips and notches alternate every 36
        // degrees.
        const float angle = 90 * kDegrees + static_cast<float>(i) * std::numbers::pi_v<float> / points;
        corners.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(corners), corner);
}

IconShape IconShape::Plus(const IconShape& other) const {
    return IconShape([a = *this, b = other](Vec2 p) { return std::min(a(p), b(p)); });
}

// Negating the other distance swaps its inside and outside, so this keeps what lies in the first
// and out of the second.
IconShape IconShape::Minus(const IconShape& other) const {
    return IconShape([a = *this, b = other](Vec2 p) { return std::max(a(p), -b(p)); });
}

// The larger distance has the right sign but can fall short of the true one beyond a corner where
// the two edges meet, so Grown keeps such corners sharp.
IconShape IconShape::Within(const IconShape& other) const {
    return IconShape([a = *this, b = other](Vec2 p) { return std::max(a(p), b(p)); });
}

// A negative amount shrinks the shape.
IconShape IconShape::Grown(float amount) const {
    return IconShape([a = *this, amount](Vec2 p) { return a(p) - amount; });
}

}  // namespace content
