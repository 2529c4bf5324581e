/*
 * Builds the Bullet constraint that locks both joint frames together, leaving no freedom to move
 * or turn.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

btTypedConstraint* FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                                const btTransform& frameInB) const {
    return new btFixedConstraint(a, b, frameInA, frameInB);
}

}  // namespace engine
