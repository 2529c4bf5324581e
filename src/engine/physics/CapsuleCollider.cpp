/*
 * Turns a radius, a tip-to-tip height and an axis into a Bullet capsule. Setters that really
 * change a value have the base class rebuild the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {
constexpr float kMinRadiusMeters = 0.001f;
}

void CapsuleCollider::SetRadius(float meters) {
    if (radius_ == meters) return;
    radius_ = meters;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float meters) {
    if (height_ == meters) return;
    height_ = meters;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // CreateShape uses the axis as an index into the scale, so it must stay within 0 to 2.
    axis = std::clamp(axis, 0, 2);
    if (direction_ == axis) return;
    direction_ = axis;
    ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(const Vec3& scale) const {
    const int a = direction_;
    // The cross-section stays round, so the larger scale across the axis wins: axis 1 with scale
    // (2, 1, 3) takes 3.
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float radius = std::max(std::abs(radius_) * across, kMinRadiusMeters);
    // Bullet measures the straight part only.
    const float straight = std::max(std::abs(height_) * scale[a] - 2 * radius, 0.0f);
    // With radius 0.5 and height 2 at unit scale, `straight` is 2 - 2 * 0.5 = 1; a height under
    // twice the radius gives 0, a sphere.
    if (a == 0) return new btCapsuleShapeX(radius, straight);
    if (a == 2) return new btCapsuleShapeZ(radius, straight);
    return new btCapsuleShape(radius, straight);
}

}  // namespace engine
