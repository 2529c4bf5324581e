/*
 * Keeps a shape in local space and reports edits to the service joined on enable. Without a
 * service an edit is only stored, and takes effect when the obstacle is next added.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (service_) service_->RemoveObstacle(*this);
}

void NavMeshObstacle::SetBox(const Vec3& center, const Vec3& size) {
    shape_ = Shape::Box;
    center_ = center;
    size_ = glm::abs(size);
    Changed();
}

void NavMeshObstacle::SetCylinder(const Vec3& center, float radius, float height) {
    shape_ = Shape::Cylinder;
    center_ = center;
    // A cylinder is kept as its bounding box: radius 0.5 and height 2 give (1, 2, 1).
    size_ = Vec3(2 * std::abs(radius), std::abs(height), 2 * std::abs(radius));
    Changed();
}

void NavMeshObstacle::OnEnable() {
    if (NavigationWorld* service = NavigationWorld::Current()) service->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (service_) service_->RemoveObstacle(*this);
    carving_ = false;
}

void NavMeshObstacle::Changed() {
    if (service_) service_->ObstacleChanged(*this);
}

}  // namespace engine
