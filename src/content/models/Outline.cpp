/*
 * Computes closed point lists from sines and cosines and keeps no state between calls. Counts that
 * are too small are raised instead of rejected, so positive sizes still give an outline with an
 * area. The last point joins back to the first implicitly.
 */
#include "content/models/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 Turn(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

std::vector<Vec2> Outline::RoundedRect(Vec2 size, float radius, int cornerSegments) {
    const Vec2 half = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // A sharp corner needs one point, not several on the same spot, so zero segments makes the
    // inner loop run once per corner. With a radius and 3 segments the result has 16 points.
    cornerSegments = radius > 0 ? std::max(cornerSegments, 1) : 0;
    const Vec2 inner = half - radius;
    const Vec2 centres[4] = {
        {inner.x, -inner.y}, {inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 is the bottom right and sweeps from -90 to 0 degrees; each later corner starts
        // a quarter turn further on.
        const float start = kPi * (corner - 1) / 2;
        for (int i = 0; i <= cornerSegments; ++i) {
            const float angle = start + (cornerSegments ? kPi / 2 * i / cornerSegments : 0.0f);
            points.push_back(centres[corner] + Turn(angle) * radius);
        }
    }
    return points;
}

std::vector<Vec2> Outline::Ellipse(Vec2 size, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) points.push_back(Turn(2 * kPi * i / segments) * size * 0.5f);
    return points;
}

std::vector<Vec2> Outline::Leaf(Vec2 size, int segmentsPerSide) {
    segmentsPerSide = std::max(segmentsPerSide, 2);
    const Vec2 half = size * 0.5f;
    std::vector<Vec2> points;
    // Bottom tip, up the right side, top tip, down the left side; each side bulges like a sine.
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < segmentsPerSide; ++i) {
            // `t` stops short of 1 because the far tip is the first point of the other side; 5
            // segments give 10 points.
            const float t = static_cast<float>(i) / segmentsPerSide;
            const float y = -half.y + size.y * t;
            const float x = half.x * std::sin(kPi * t);
            points.push_back(side == 0 ? Vec2(x, y) : Vec2(-x, -y));
        }
    }
    return points;
}

std::vector<Vec2> Outline::Teardrop(Vec2 size, int segments) {
    segments = std::max(segments, 4);
    const float radius = size.x * 0.5f;
    const float bottom = -size.y * 0.5f;
    const Vec2 centre(0, bottom + radius);
    const Vec2 tip(0, size.y * 0.5f);
    // The round part runs from where the straight sides touch the circle.
    const float reach = std::max(glm::distance(tip, centre), radius * 1.001f);
    // Angle at the centre between the tip and a touching point. For size (2, 3) the radius is 1
    // and the reach 2, giving 60 degrees, so the arc runs from 150 to 390.
    const float touch = std::acos(radius / reach);
    const float tipAngle = kPi / 2;
    std::vector<Vec2> points{tip};
    const float from = tipAngle + touch, to = tipAngle - touch + 2 * kPi;
    for (int i = 0; i <= segments; ++i)
        points.push_back(centre + Turn(from + (to - from) * i / segments) * radius);
    return points;
}

std::vector<Vec2> Outline::Star(int points, float outerRadius, float innerRadius) {
    points = std::max(points, 3);
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, starting with a tip straight up; 5 points step by 36
        // degrees.
        const float angle = kPi / 2 + kPi * i / points;
        out.push_back(Turn(angle) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return out;
}

}  // namespace content
