#pragma once
// Queries on the baked navigation mesh of the live world, and the small types they
// answer with. Every query returns false when there is no mesh yet (see
// NavigationWorld::Bake) or nothing walkable near the points given.
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class NavMeshPathStatus {
    Complete,  // reaches the destination
    Partial,   // ends at the reachable point closest to the destination
    Invalid,   // no path: the start or the destination is off the mesh
};

struct NavMeshPath {
    std::vector<Vec3> corners;  // start, the turns, then the end
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    // Length along the corners, in metres.
    float Length() const;
};

struct NavMeshHit {
    Vec3 position{0};  // on the mesh
    Vec3 normal{0};    // of the wall hit by a raycast; zero otherwise
    float distance = 0;
    bool hit = false;
};

class NavMesh {
  public:
    // The point on the mesh nearest to `point` within `maxDistance` metres.
    static bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit);
    // A path computed at once, from the mesh points nearest to `from` and `to`. True for a
    // complete or a partial path; `path.status` tells which.
    static bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path);
    // Walks the surface from `from` toward `to`. True when a wall stops it first; `hit`
    // then holds the stop point, its distance and the wall's normal.
    static bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit);
};

}  // namespace engine
