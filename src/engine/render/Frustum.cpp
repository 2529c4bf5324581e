#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
    const Mat4& m = viewProjection;
    // Rows of the matrix combined: left, right, bottom, top, near, far (clip z in -w..w).
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    Frustum frustum;
    frustum.planes[0] = row3 + row0;
    frustum.planes[1] = row3 - row0;
    frustum.planes[2] = row3 + row1;
    frustum.planes[3] = row3 - row1;
    frustum.planes[4] = row3 + row2;
    frustum.planes[5] = row3 - row2;
    for (Vec4& plane : frustum.planes) {
        const float length = glm::length(Vec3(plane));
        if (length > 0) plane /= length;
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vec4& plane : planes) {
        // The corner furthest along the plane's normal.
        const Vec3 far{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                       plane.z >= 0 ? box.max.z : box.min.z};
        if (glm::dot(Vec3(plane), far) + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine
