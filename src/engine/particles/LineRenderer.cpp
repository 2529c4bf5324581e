/*
 * Turns a list of points into a textured triangle ribbon. BuildBatch brings the points into world
 * space, measures the distance and direction along them, then emits pairs of vertices across the
 * line. Neighbouring pairs are stitched into quads, and an open line can get round caps that reuse
 * its end pairs. Distance along the line drives width, colour and texture u, so these three stay
 * in step.
 */
#include "engine/particles/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/particles/ParticleService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMaxMiter = 2;  // sharp bends would otherwise spike out

// Clamps before the 8-bit cast because gradient times tint can exceed 1: unclamped, 1.2 would
// become 306 and wrap to 50.
Color32 ToColor32(const Color& c) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// A unit vector across the line, for travel along `direction` seen from `normal`.
Vec3 Across(const Vec3& direction, const Vec3& normal) {
    // The cross product vanishes when the line runs straight along the view direction. Any
    // perpendicular will do then, taken from the up axis unless the line is itself nearly
    // vertical.
    const Vec3 across = glm::cross(direction, normal);
    if (glm::dot(across, across) > 1e-10f) return glm::normalize(across);
    const Vec3 other = std::abs(direction.y) < 0.9f ? kVec3Up : kVec3Right;
    return glm::normalize(glm::cross(direction, other));
}

}  // namespace

void LineRenderer::OnEnable() {
    ParticleService::Require();
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0 || index >= positionCount()) {
        log::Warn("Line on {}: no point {} of {}", gameObject().name(), index, positionCount());
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vec3(0);
}

void LineRenderer::SetPositionCount(int count) {
    // Existing points keep their values, added ones start at the origin, and a negative count
    // clears the line.
    positions_.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0));
}

void LineRenderer::BuildBatch(const Camera* camera, WorldBatch& batch) const {
    std::vector<Vec3> points;
    points.reserve(positions_.size() + 1);
    for (const Vec3& p : positions_) points.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    // Repeating the first point gives the seam its own vertices, so a stretched texture can end at
    // u = 1 where it also starts at 0. Two points can't loop, as the way back would cover the same
    // segment.
    const bool closed = loop && points.size() >= 3;
    if (closed) points.push_back(points.front());
    const size_t n = points.size();
    if (n < 2) return;

    batch.texture = material ? material->texture : nullptr;
    batch.shading = material ? material->shading : Shading::Transparent;
    batch.layer = gameObject().layer();
    const Color tint = material ? material->color : Color{};
    const Vec2 uvScale = material ? material->textureScale : Vec2(1);
    const Vec2 uvOffset = material ? material->textureOffset : Vec2(0);

    std::vector<float> distance(n, 0);
    for (size_t i = 1; i < n; ++i) distance[i] = distance[i - 1] + glm::length(points[i] - points[i - 1]);
    // When all points coincide the length is 0; using 1 keeps the divisions by `total` defined.
    const float total = distance.back() > 0 ? distance.back() : 1;
    std::vector<Vec3> segment(n - 1);
    // A repeated point has no direction of its own, so its segment takes over the previous one's.
    for (size_t i = 0; i + 1 < n; ++i)
        segment[i] = SafeNormalize(points[i + 1] - points[i], i > 0 ? segment[i - 1] : kVec3Right);

    // Without a camera the eye sits so far down -z that the view direction is practically the same
    // for every point.
    const Vec3 eye = camera ? camera->transform().position() : Vec3(0, 0, -1e6f);
    const Vec3 planeNormal = transform().forward();
    auto normalAt = [&](const Vec3& p) {
        return alignment == LineAlignment::View ? SafeNormalize(eye - p, Vec3(0, 0, -1)) : planeNormal;
    };

    auto vertex = [&](const Vec3& position, float along, float v, const Color32& color) {
        const float u = textureMode == LineTextureMode::Stretch ? along / total : along;
        batch.vertices.push_back({position, {u * uvScale.x + uvOffset.x, v * uvScale.y + uvOffset.y}, color});
        // Counted from the start of the batch, so indices stay right if it already holds vertices.
        return static_cast<uint32_t>(batch.vertices.size() - 1);
    };
    struct Pair {
        uint32_t left, right;
    };
    std::vector<Pair> pairs;
    struct End {
        Vec3 point, side, direction;
        float halfWidth, along;
        Color32 color;
        Pair pair;
    };
    End ends[2];

    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = points[i];
        const float along = distance[i];
        const float half =
            0.5f * widthMultiplier * (widthCurve.empty() ? 1.0f : widthCurve.Evaluate(along / total));
        const Color32 color = ToColor32([&] {
            const Color c = colorGradient.Evaluate(along / total);
            return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        }());
        const Vec3 normal = normalAt(p);
        const bool interior = (i > 0 && i + 1 < n) || closed;
        // At the seam of a closed line the neighbours wrap round: the first point follows the last
        // segment, and the last point leads into the first.
        const Vec3 before = i > 0 ? segment[i - 1] : segment[n - 2];
        const Vec3 after = i + 1 < n ? segment[i] : segment[0];
        auto emit = [&](const Vec3& side, float scale) {
            pairs.push_back({vertex(p - side * half * scale, along, 0, color),
                             vertex(p + side * half * scale, along, 1, color)});
        };
        if (!interior) {
            const Vec3 direction = i == 0 ? segment.front() : segment.back();
            const Vec3 side = Across(direction, normal);
            emit(side, 1);
            ends[i == 0 ? 0 : 1] = {p, side, direction, half, along, color, pairs.back()};
            continue;
        }
        const Vec3 sideBefore = Across(before, normal), sideAfter = Across(after, normal);
        // Bends under about 0.8 degrees skip the fan and take the plain joint below.
        if (numCornerVertices > 0 && glm::dot(before, after) < 0.9999f) {
            // Round the bend: fan the cross-section from the incoming to the outgoing side.
            const int steps = numCornerVertices + 1;
            // Two corner vertices give three steps and four pairs, all at the same distance along
            // the line, so width and colour hold through the turn.
            for (int k = 0; k <= steps; ++k)
                emit(SafeNormalize(glm::mix(sideBefore, sideAfter, static_cast<float>(k) / steps), sideAfter),
                     1);
            continue;
        }
        // Sides that cancel out on a full reversal fall back to the outgoing one.
        const Vec3 side = SafeNormalize(sideBefore + sideAfter, sideAfter);
        const float cosine = glm::dot(side, sideAfter);
        // Dividing by the cosine of half the bend keeps the ribbon's width even on both sides: a
        // 90 degree bend scales by 1.41, and from 120 degrees on the cap of 2 applies.
        emit(side, cosine > 1.0f / kMaxMiter ? 1.0f / cosine : kMaxMiter);
    }
    for (size_t j = 0; j + 1 < pairs.size(); ++j) {
        const Pair a = pairs[j], b = pairs[j + 1];
        for (uint32_t index : {a.left, a.right, b.right, a.left, b.right, b.left})
            batch.indices.push_back(index);
    }

    if (!closed && numCapVertices > 0) {
        for (int e = 0; e < 2; ++e) {
            const End& end = ends[e];
            // Half a disc beyond the end, from the right edge round to the left.
            const Vec3 outward = e == 0 ? -end.direction : end.direction;
            const uint32_t center = vertex(end.point, end.along, 0.5f, end.color);
            // The cap starts at the existing right vertex and closes on the left one, so it joins
            // the ribbon without a gap. With three cap vertices, new ones go at 45, 90 and 135
            // degrees, making four triangles round the centre.
            uint32_t previous = end.pair.right;
            for (int k = 1; k <= numCapVertices + 1; ++k) {
                const float angle = kPi * static_cast<float>(k) / (numCapVertices + 1);
                const uint32_t next =
                    k == numCapVertices + 1
                        ? end.pair.left
                        : vertex(end.point +
                                     (end.side * std::cos(angle) + outward * std::sin(angle)) * end.halfWidth,
                                 end.along, 0.5f + 0.5f * std::cos(angle), end.color);
                for (uint32_t index : {center, previous, next}) batch.indices.push_back(index);
                previous = next;
            }
        }
    }
}

}  // namespace engine
