/*
 * Builds a Bullet sphere from a stored radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {
constexpr float kMinRadiusMeters = 0.001f;
}

void SphereCollider::SetRadius(float meters) {
    if (radius_ == meters) return;
    radius_ = meters;
    ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(const Vec3& scale) const {
    const float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; a zero radius becomes 0.001.
    return new btSphereShape(std::max(std::abs(radius_) * largest, kMinRadiusMeters));
}

}  // namespace engine
