/*
 * Builds a Bullet hinge around the joint's x axis, with optional angle limits. Limits are kept in
 * degrees and become radians only when the constraint is created.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Radians(float degrees) {
    return degrees * static_cast<float>(M_PI) / 180.0f;
}
}  // namespace

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    useLimits_ = true;
    // Sorted, so swapped arguments work: (90, -10) is stored as -10 to 90.
    minAngle_ = std::min(minDegrees, maxDegrees);
    maxAngle_ = std::max(minDegrees, maxDegrees);
    Changed();
}

void HingeJoint::ClearLimits() {
    useLimits_ = false;
    Changed();
}

btTypedConstraint* HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                                const btTransform& frameInB) const {
    // Bullet's hinge turns about the frame's z axis; ours turns about x.
    const btTransform xToZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    // The quarter turn about y carries z onto x. Multiplied on the right, it acts inside each
    // joint frame, and both frames need it to stay aligned.
    auto* hinge = new btHingeConstraint(a, b, frameInA * xToZ, frameInB * xToZ);
    if (useLimits_) hinge->setLimit(Radians(minAngle_), Radians(maxAngle_));
    return hinge;
}

}  // namespace engine
