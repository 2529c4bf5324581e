#pragma once
// A collider shaped by a triangle mesh, for static scenery. A convex mesh collider is
// the hull of the mesh's points and may also ride on a non-kinematic rigid body.
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    const MeshPtr& sharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshPtr mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool value);

  protected:
    btCollisionShape* CreateShape(const Vec3& scale) const override;

  private:
    friend class PhysicsWorld;
    MeshPtr mesh_;
    bool convex_ = false;
};

}  // namespace engine
