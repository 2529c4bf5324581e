#pragma once
// A box collider: `size` is the full edge length on each local axis, in meters.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& meters);

  protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

  private:
    Vec3 size_{1};
};

}  // namespace engine
