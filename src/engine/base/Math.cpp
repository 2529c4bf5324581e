/*
 * Converts between Euler degrees and quaternions, builds look rotations and makes bounded steps
 * towards a target. The Euler functions must keep the same y * x * z product, and near-zero
 * lengths get a fixed answer instead of a division.
 */
#include "engine/base/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, kVec3Right);
    const Quat qy = glm::angleAxis(r.y, kVec3Up);
    const Quat qz = glm::angleAxis(r.z, kVec3Forward);
    // Applied to a vector: z first, then x, then y.
    return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& rotation) {
    // Inverse of y * x * z; x is the pitch.
    const Mat4 m = glm::mat4_cast(rotation);
    // GLM indexes column first, so m[2][1] is -sin(x). The clamp keeps rounding from giving asin a
    // value outside its domain.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis, so y takes the whole
        // turn: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    Vec3 degrees = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.0f);
        // fmod keeps the sign, so -30 becomes 330 here.
        if (degrees[i] < 0) degrees[i] += 360.0f;
    }
    return degrees;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 0, -1), f);  // forward is parallel to up
    // Reached when forward and up both lie along z, which makes the first substitute vanish too.
    if (glm::dot(r, r) < 1e-12f) r = kVec3Right;
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-9f || lb < 1e-9f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 d = target - current;
    const float length = glm::length(d);
    if (length <= maxDelta || length < 1e-9f) return target;
    return current + d / length * maxDelta;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // q and -q are the same rotation, so the sign is dropped to measure the shorter way round.
    const float dot = std::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(dot));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // For rotations 90 degrees apart and a limit of 30, this goes a third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
