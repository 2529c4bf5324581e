/*
 * Holds local-space triangles and a kind, and tells the service after each edit so that it can
 * copy them to world space and rebuild the tiles concerned. Edits made while unregistered are
 * picked up when the source is added.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshSource::~NavMeshSource() {
    if (service_) service_->RemoveSource(*this);
}

void NavMeshSource::SetKind(Kind kind) {
    kind_ = kind;
    Changed();
}

void NavMeshSource::SetBox(const Vec3& center, const Vec3& size) {
    const Vec3 h = glm::abs(size) * 0.5f;
    positions_.clear();
    // Bits 0, 1 and 2 of i pick the x, y and z side, so i = 5 is (+x, -y, +z). The index table
    // depends on this order.
    for (int i = 0; i < 8; ++i)
        positions_.push_back(center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    // Two triangles a face; the service reads slopes without regard to winding.
    indices_ = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    Changed();
}

void NavMeshSource::SetTriangles(std::vector<Vec3> positions, std::vector<uint32_t> indices) {
    positions_ = std::move(positions);
    indices_ = std::move(indices);
    Changed();
}

void NavMeshSource::OnEnable() {
    // Must precede AddSource, which reads the positions at once.
    if (positions_.empty()) SetBox(Vec3(0), Vec3(1));
    if (NavigationWorld* service = NavigationWorld::Current()) service->AddSource(*this);
}

void NavMeshSource::OnDisable() {
    if (service_) service_->RemoveSource(*this);
}

void NavMeshSource::Changed() {
    if (service_) service_->SourceChanged(*this);
}

}  // namespace engine
