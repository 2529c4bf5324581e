#pragma once
// Lets the bodies turn about `axis` only, like a door or an elbow, optionally between
// two angles (degrees, 0 being the pose at which the joint joined).
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
  public:
    bool useLimits() const { return useLimits_; }
    float minAngle() const { return minAngle_; }
    float maxAngle() const { return maxAngle_; }
    void SetLimits(float minDegrees, float maxDegrees);
    void ClearLimits();

  protected:
    btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                                        const btTransform& frameInB) const override;

  private:
    bool useLimits_ = false;
    float minAngle_ = 0;
    float maxAngle_ = 0;
};

}  // namespace engine
