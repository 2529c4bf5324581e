/*
 * Forwards static queries to the NavigationWorld service of the current world, looked up anew on
 * each call. The caller's result is cleared before the lookup, so with no service a query returns
 * false and leaves a default result instead of values from an earlier call.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationWorld.h"

namespace engine {

float NavMeshPath::Length() const {
    float length = 0;
    // Starting at the second corner makes an empty or one-corner path measure 0.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

bool NavMesh::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) {
    hit = NavMeshHit{};
    NavigationWorld* service = NavigationWorld::Current();
    return service && service->SamplePosition(point, maxDistance, hit);
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) {
    path = NavMeshPath{};
    NavigationWorld* service = NavigationWorld::Current();
    return service && service->CalculatePath(from, to, path);
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) {
    hit = NavMeshHit{};
    NavigationWorld* service = NavigationWorld::Current();
    return service && service->Raycast(from, to, hit);
}

}  // namespace engine
