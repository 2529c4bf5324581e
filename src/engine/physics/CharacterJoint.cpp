#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Radians(float degrees) {
    return degrees * static_cast<float>(M_PI) / 180.0f;
}
}  // namespace

void CharacterJoint::SetLimits(float twistDegrees, float swing1Degrees, float swing2Degrees) {
    twistLimit_ = std::fabs(twistDegrees);
    swing1Limit_ = std::fabs(swing1Degrees);
    swing2Limit_ = std::fabs(swing2Degrees);
    Changed();
}

btTypedConstraint* CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                    const btTransform& frameInA,
                                                    const btTransform& frameInB) const {
    auto* cone = new btConeTwistConstraint(a, b, frameInA, frameInB);
    // Bullet's first span swings the axis toward the frame's y (about z), the second toward z.
    cone->setLimit(Radians(swing2Limit_), Radians(swing1Limit_), Radians(twistLimit_));
    return cone;
}

}  // namespace engine
