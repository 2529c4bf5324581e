#pragma once
// Holds two bodies together as if they were one.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
  protected:
    btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                        const btTransform& frameInB) const override;
};

}  // namespace engine
