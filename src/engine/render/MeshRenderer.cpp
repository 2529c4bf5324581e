/*
 * Keeps a renderer's material list and works out world-space boxes. Each box starts as the mesh's
 * local bounds, goes through TransformBounds with the object's matrix, and RenderedBounds then
 * joins the boxes of a whole object tree.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    if (material) materials.push_back(std::move(material));
}

const MaterialPtr& MeshRenderer::material() const {
    // A lasting null to refer to, because the method returns a reference.
    static const MaterialPtr none;
    return materials.empty() ? none : materials.front();
}

// The parameter is a copy, so passing this renderer's own material() still works after the clear.
// Null leaves the list empty.
void MeshRenderer::SetMaterial(MaterialPtr material) {
    materials.clear();
    if (material) materials.push_back(std::move(material));
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return TransformBounds(mesh->bounds, transform().localToWorldMatrix());
}

Bounds TransformBounds(const Bounds& local, const Mat4& matrix) {
    // Centre and extents: the extents grow by the absolute value of the rotation-scale.
    const Vec3 center = Vec3(matrix * Vec4(local.center(), 1));
    const Vec3 half = local.size() * 0.5f;
    Vec3 extent(0);
    // Half sizes (1, 2, 0) turned 45 degrees about z give x and y extents of 0.707 + 1.414 = 2.12.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - extent, center + extent};
}

std::optional<Bounds> RenderedBounds(const GameObject& object) {
    std::optional<Bounds> box;
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds bounds = renderer->worldBounds();
        // The first box is taken whole, so the result does not stretch to the origin.
        if (!box) {
            box = bounds;
            continue;
        }
        box->Encapsulate(bounds.min);
        box->Encapsulate(bounds.max);
    }
    return box;
}

}  // namespace engine
