#pragma once
// Draws a shared mesh with one material per part at its object's transform, on its
// object's layer. Renderers that share a mesh and material are drawn instanced, and
// static ones are merged into a few large meshes, so hundreds cost a few draw calls.
// A static renderer is re-merged whenever it moves or changes, which is slow: mark only
// scenery that stays put.
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // material i draws part i of the mesh
    bool castShadows = true;
    bool receiveShadows = true;
    bool isStatic = false;

    // The first material, or null.
    const MaterialPtr& material() const;
    // Replaces every material with one.
    void SetMaterial(MaterialPtr material);

    // The mesh's bounds around the object's world pose; empty without a mesh.
    Bounds worldBounds() const;
};

// The box around `local` transformed by `matrix`.
Bounds TransformBounds(const Bounds& local, const Mat4& matrix);

// The world box around every renderer of the object and its children, hidden ones
// included; nothing when there is none.
std::optional<Bounds> RenderedBounds(const GameObject& object);

}  // namespace engine
