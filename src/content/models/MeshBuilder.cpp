/*
 * Collects shapes into one set of vertex and index arrays and hands them over as a mesh. Every Add
 * generates its shape's geometry in the shape's own space and passes it to Append, which moves it
 * by the current frame and placement, colours it and adds it to the arrays. Build moves the arrays
 * into the mesh, so the same builder can then start another.
 */
#include "content/models/MeshBuilder.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <utility>

#include "content/models/ShapeGeometry.h"

namespace content {

MeshBuilder::MeshBuilder(std::string name) : name_(std::move(name)), frames_{engine::Mat4(1)} {}

// Each entry already holds the product of all frames around it, so Append needs only the last one.
// The outer frame stands on the left: after pushing (0, 1, 0) and then (2, 0, 0), a shape at the
// origin lands at (2, 1, 0).
void MeshBuilder::Push(const Placement& frame) {
    frames_.push_back(frames_.back() * frame.Matrix());
}

// The first entry, the identity, is never removed, as Append reads the last frame without
// checking. A Pop too many does nothing.
void MeshBuilder::Pop() {
    if (frames_.size() > 1) frames_.pop_back();
}

void MeshBuilder::Add(const RoundedBox& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Sphere& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const IcoSphere& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Capsule& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Cylinder& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Cone& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Torus& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Lathe& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}
void MeshBuilder::Add(const Extrusion& shape, Paint paint, const Placement& at) {
    Append(Generate(shape), paint, at);
}

void MeshBuilder::Append(const Geometry& geometry, Paint paint, const Placement& at) {
    const engine::Mat4 matrix = frames_.back() * at.Matrix();
    const glm::mat3 linear(matrix);
    // Under uneven scaling a normal turned by the plain matrix would no longer be perpendicular to
    // its surface. With a scale of (2, 1, 1) the normal (1, 1, 0) must become (0.5, 1, 0) before
    // normalizing. This needs an invertible matrix, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
    // A mirror turns clockwise into counter-clockwise; swapping two corners turns it back.
    const bool mirrored = glm::determinant(linear) < 0;
    const engine::Color color = Palette::Color(paint);
    auto place = [&](uint32_t i) { return engine::Vec3(matrix * engine::Vec4(geometry.positions[i], 1)); };
    auto turn = [&](uint32_t i) { return glm::normalize(normalMatrix * geometry.normals[i]); };

    if (shading_ == Shading::Smooth) {
        // Taken before any vertex is added, because the shape's indices count from 0. With 24
        // vertices already present, triangle 0, 1, 2 becomes 24, 25, 26, or 24, 26, 25 when
        // mirrored.
        const uint32_t base = static_cast<uint32_t>(positions_.size());
        for (uint32_t i = 0; i < geometry.positions.size(); ++i) {
            positions_.push_back(place(i));
            normals_.push_back(turn(i));
            uvs_.push_back(geometry.uvs[i]);
            colors_.push_back(color);
        }
        for (size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
            const uint32_t a = geometry.indices[t], b = geometry.indices[t + 1], c = geometry.indices[t + 2];
            indices_.insert(indices_.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
        }
        return;
    }
    // A vertex holds a single normal, so flat triangles cannot share corners: each gets three
    // vertices of its own, 36 for a shape of 12 triangles.
    for (size_t t = 0; t + 2 < geometry.indices.size(); t += 3) {
        uint32_t corners[3] = {geometry.indices[t], geometry.indices[t + 1], geometry.indices[t + 2]};
        // Has to come before the cross product, whose direction depends on the corner order;
        // otherwise the facet normal of a mirrored shape would point inward.
        if (mirrored) std::swap(corners[1], corners[2]);
        const engine::Vec3 a = place(corners[0]), b = place(corners[1]), c = place(corners[2]);
        const engine::Vec3 facet = glm::cross(b - a, c - a);
        // A triangle without area has a zero cross product that cannot be normalized, so it
        // borrows the normal of its first corner.
        const engine::Vec3 normal = glm::dot(facet, facet) > 0 ? glm::normalize(facet) : turn(corners[0]);
        for (int k = 0; k < 3; ++k) {
            indices_.push_back(static_cast<uint32_t>(positions_.size()));
            positions_.push_back(k == 0 ? a : k == 1 ? b : c);
            normals_.push_back(normal);
            uvs_.push_back(geometry.uvs[corners[k]]);
            colors_.push_back(color);
        }
    }
}

// Exchanging leaves every array empty, which also brings triangleCount back to 0. The name and the
// shading carry over to the next mesh.
engine::MeshPtr MeshBuilder::Build() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name_;
    mesh->positions = std::exchange(positions_, {});
    mesh->normals = std::exchange(normals_, {});
    mesh->uvs = std::exchange(uvs_, {});
    mesh->colors = std::exchange(colors_, {});
    mesh->indices = std::exchange(indices_, {});
    mesh->RecalculateBounds();
    // Drops frames that were pushed and not popped, so they cannot displace the next mesh.
    frames_.assign(1, engine::Mat4(1));
    return mesh;
}

}  // namespace content
