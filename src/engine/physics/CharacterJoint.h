#pragma once
// A ball joint for ragdoll limbs: the connected body may twist about `axis` by up to
// `twistLimit` degrees either way, and swing the axis by up to `swing1Limit` degrees
// about the secondary axis and `swing2Limit` about the third.
#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
  public:
    float twistLimit() const { return twistLimit_; }
    float swing1Limit() const { return swing1Limit_; }
    float swing2Limit() const { return swing2Limit_; }
    void SetLimits(float twistDegrees, float swing1Degrees, float swing2Degrees);

  protected:
    btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                        const btTransform& frameInB) const override;

  private:
    float twistLimit_ = 20;
    float swing1Limit_ = 40;
    float swing2Limit_ = 40;
};

}  // namespace engine
