#pragma once
// Builds one mesh out of many painted shapes, the way every model in the game is made:
//
//     MeshBuilder b("lamp");
//     b.Add(Cylinder{.radius = 0.2f, .height = 0.1f}, Paint::HoneyDark);
//     b.Add(Lathe{.profile = {{0, 0}, {0.3f, 0}, {0.2f, 0.4f}, {0, 0.4f}}}, Paint::Sunflower,
//           {.position = {0, 0.5f, 0}});
//     engine::MeshPtr mesh = b.Build();
//
// Each shape is placed by the current frame (see Push) and then by its own placement, and
// every vertex carries its paint's colour. Mirrored placements (a negative scale) keep their
// faces turned outward.
#include <string>
#include <vector>

#include "content/models/Palette.h"
#include "content/models/Placement.h"
#include "content/models/Shapes.h"
#include "engine/render/Mesh.h"

namespace content {

struct Geometry;

enum class Shading {
    Smooth,  // normals follow the surface; hard corners stay hard
    Flat,    // every triangle shows its own facet
};

class MeshBuilder {
  public:
    explicit MeshBuilder(std::string name = {});

    // Applies to the shapes added after it.
    void SetShading(Shading shading) { shading_ = shading; }

    // Frames nest: shapes added until the matching Pop are placed inside `frame`.
    void Push(const Placement& frame);
    void Pop();

    void Add(const RoundedBox& shape, Paint paint, const Placement& at = {});
    void Add(const Sphere& shape, Paint paint, const Placement& at = {});
    void Add(const IcoSphere& shape, Paint paint, const Placement& at = {});
    void Add(const Capsule& shape, Paint paint, const Placement& at = {});
    void Add(const Cylinder& shape, Paint paint, const Placement& at = {});
    void Add(const Cone& shape, Paint paint, const Placement& at = {});
    void Add(const Torus& shape, Paint paint, const Placement& at = {});
    void Add(const Lathe& shape, Paint paint, const Placement& at = {});
    void Add(const Extrusion& shape, Paint paint, const Placement& at = {});

    size_t triangleCount() const { return indices_.size() / 3; }

    // The mesh of everything added so far, with its bounds; the builder starts over empty.
    engine::MeshPtr Build();

  private:
    void Append(const Geometry& geometry, Paint paint, const Placement& at);

    std::string name_;
    Shading shading_ = Shading::Smooth;
    std::vector<engine::Mat4> frames_;
    std::vector<engine::Vec3> positions_;
    std::vector<engine::Vec3> normals_;
    std::vector<engine::Vec2> uvs_;
    std::vector<engine::Color> colors_;
    std::vector<uint32_t> indices_;
};

}  // namespace content
