/*
 * Turns a shared mesh into a Bullet collision shape, either a convex hull of its points or a tree
 * of its triangles. Both setters store their value and then call ShapeChanged, and CreateShape
 * builds a new shape from the stored state. The scale is multiplied into each vertex, so the shape
 * itself carries no scaling.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {

// Bullet's mesh shape only points at its triangles; this one keeps them.
class OwnedMeshShape : public btBvhTriangleMeshShape {
  public:
    // The base is constructed before mesh_ takes the pointer, so mesh.get() is still valid there.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

  private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

void MeshCollider::SetSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ == value) return;
    convex_ = value;
    ShapeChanged();
}

btCollisionShape* MeshCollider::CreateShape(const Vec3& scale) const {
    if (!mesh_ || mesh_->positions.empty()) return nullptr;
    const auto& positions = mesh_->positions;
    if (convex_) {
        auto* hull = new btConvexHullShape();
        // Passing false puts off the bounds update, so recalcLocalAabb must follow the loop.
        for (const Vec3& p : positions) hull->addPoint(physics_detail::ToBullet(p * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    const auto& indices = mesh_->indices;
    auto triangles = std::make_unique<btTriangleMesh>();
    // Leftover indices are ignored: with 7 indices, i takes 0 and 3, then 6 + 2 < 7 fails.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= positions.size() || indices[i + 1] >= positions.size() ||
            indices[i + 2] >= positions.size()) {
            log::Error("{}: mesh {} has an index out of range", name(), mesh_->name);
            return nullptr;
        }
        triangles->addTriangle(physics_detail::ToBullet(positions[indices[i]] * scale),
                               physics_detail::ToBullet(positions[indices[i + 1]] * scale),
                               physics_detail::ToBullet(positions[indices[i + 2]] * scale));
    }
    if (triangles->getNumTriangles() == 0) return nullptr;
    return new OwnedMeshShape(std::move(triangles));
}

}  // namespace engine
