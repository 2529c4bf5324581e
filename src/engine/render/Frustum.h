#pragma once
// The six planes of a view-projection matrix, for culling boxes that cannot be seen.
#include "engine/base/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Frustum {
    Vec4 planes[6];  // inward normals: inside where dot(plane.xyz, p) + plane.w >= 0

    static Frustum FromMatrix(const Mat4& viewProjection);
    // False only when the box lies wholly outside one plane (so it may be a little generous).
    bool Intersects(const Bounds& box) const;
};

}  // namespace engine
