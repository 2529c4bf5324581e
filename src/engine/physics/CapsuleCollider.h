#pragma once
// A capsule collider: `height` is the full length tip to tip along `direction`
// (0 = x, 1 = y, 2 = z), never less than twice the radius.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float meters);
    float height() const { return height_; }
    void SetHeight(float meters);
    int direction() const { return direction_; }
    void SetDirection(int axis);

  protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
