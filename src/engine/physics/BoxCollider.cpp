#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {
// Bullet keeps a margin inside boxes; thin boxes (bills, planks) need a thinner one.
constexpr float kMaxMarginMeters = 0.04f;
constexpr float kMarginShare = 0.25f;
constexpr float kMinHalfExtentMeters = 0.001f;
}  // namespace

void BoxCollider::SetSize(const Vec3& meters) {
    if (size_ == meters) return;
    size_ = meters;
    ShapeChanged();
}

btCollisionShape* BoxCollider::CreateShape(const Vec3& scale) const {
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(kMinHalfExtentMeters));
    auto* box = new btBoxShape(physics_detail::ToBullet(half));
    box->setMargin(std::min(kMaxMarginMeters, kMarginShare * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
