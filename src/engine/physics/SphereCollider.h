#pragma once
// A sphere collider; the radius grows with the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float meters);

  protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
