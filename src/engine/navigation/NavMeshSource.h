#pragma once
// Marks scene geometry for the navigation mesh: a walkable floor, or something that
// blocks walking (a wall, a counter, a bed). The shape is a box or a triangle mesh in
// the object's local space. Sources enabled, disabled, moved or changed after the first
// bake rebuild the tiles they touch over the next frames, so a new room's floor joins
// the mesh by being added to the scene.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationWorld;

class NavMeshSource : public Component {
  public:
    enum class Kind {
        Walkable,     // surfaces flat enough to stand on become mesh
        NotWalkable,  // solid: carves the floor beneath and around it
    };

    NavMeshSource() = default;
    ~NavMeshSource() override;

    Kind kind() const { return kind_; }
    void SetKind(Kind kind);

    // A box around `center` of full size `size`, in local space (the default is a unit box).
    void SetBox(const Vec3& center, const Vec3& size);
    // Triangles as positions and index triples, in local space.
    void SetTriangles(std::vector<Vec3> positions, std::vector<uint32_t> indices);
    void SetTriangles(const Mesh& mesh) { SetTriangles(mesh.positions, mesh.indices); }

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;
    void Changed();

    Kind kind_ = Kind::Walkable;
    std::vector<Vec3> positions_;
    std::vector<uint32_t> indices_;
    NavigationWorld* service_ = nullptr;
};

}  // namespace engine
