#pragma once
// A carving obstacle: while enabled it cuts its shape out of the navigation mesh, so a
// closed door or a locked area blocks every path, and disabling or destroying it opens
// the way again. It follows its object (a move of more than a few centimetres or a turn
// re-carves). Only the turn about the vertical axis counts. The cut is applied by the
// navigation service over the next frames; NavigationWorld::isUpToDate tells when done.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationWorld;

class NavMeshObstacle : public Component {
  public:
    enum class Shape { Box, Cylinder };

    NavMeshObstacle() = default;
    ~NavMeshObstacle() override;

    Shape shape() const { return shape_; }
    // Local centre and full size of the box.
    void SetBox(const Vec3& center, const Vec3& size);
    // Local centre, radius and full height of an upright cylinder.
    void SetCylinder(const Vec3& center, float radius, float height);
    const Vec3& center() const { return center_; }
    const Vec3& size() const { return size_; }  // for a cylinder: (2 r, height, 2 r)

    // True once the service has accepted the obstacle (false while waiting, or when the
    // obstacle limit of NavMeshSettings is reached).
    bool isCarving() const { return carving_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;
    void Changed();

    Shape shape_ = Shape::Box;
    Vec3 center_{0};
    Vec3 size_{1};
    bool carving_ = false;
    NavigationWorld* service_ = nullptr;
};

}  // namespace engine
