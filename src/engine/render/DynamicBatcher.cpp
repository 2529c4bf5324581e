/*
 * Copies mesh parts into one vertex and index list, moved to world space on the CPU. Clear empties
 * both lists but keeps their memory; each Append then adds one part, copying a contiguous range of
 * the mesh's vertices and renumbering the indices to match.
 */
#include "engine/render/DynamicBatcher.h"

#include <algorithm>

namespace engine {
namespace {

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The vertices a run of indices uses: [first, last], or false when it uses none.
bool VertexRange(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount, uint32_t& first,
                 uint32_t& last) {
    if (indexCount == 0 || firstIndex + static_cast<uint64_t>(indexCount) > mesh.indices.size()) return false;
    if (firstIndex == 0 && indexCount == mesh.indices.size()) {
        if (mesh.positions.empty()) return false;
        first = 0;
        last = static_cast<uint32_t>(mesh.positions.size() - 1);
        return true;
    }
    const auto begin = mesh.indices.begin() + firstIndex;
    const auto [low, high] = std::minmax_element(begin, begin + indexCount);
    first = *low;
    last = *high;
    return true;
}

}  // namespace

bool DynamicBatcher::Mergeable(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount) {
    uint32_t first = 0, last = 0;
    if (mesh.normals.size() != mesh.positions.size()) return false;
    if (!VertexRange(mesh, firstIndex, indexCount, first, last)) return false;
    // The span counts, not the vertices used: indices 100 to 1123 just fit, while a lone triangle
    // on 0, 1 and 5000 does not.
    return last < mesh.positions.size() && last - first + 1 <= kMaxPartVertices;
}

void DynamicBatcher::Clear() {
    vertices_.clear();
    indices_.clear();
}

void DynamicBatcher::Append(const Mesh& mesh, uint32_t firstIndex, uint32_t indexCount, const Mat4& model) {
    uint32_t first = 0, last = 0;
    if (!VertexRange(mesh, firstIndex, indexCount, first, last) || last >= mesh.positions.size()) return;
    // Normals turn by the cofactors, the inverse transpose up to scale, as in the shader.
    const glm::mat3 m(model);
    // Needs no inverse, so a scale of 0 on one axis still works. A scale of (2, 1, 1) weights
    // normals by (1, 2, 2); their length is not restored here.
    glm::mat3 cofactor(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    const bool mirrored = glm::determinant(m) < 0;
    if (mirrored) cofactor = -cofactor;

    // May wrap below zero, but unsigned addition wraps back: with 10 vertices stored and first
    // 100, index 103 becomes 13.
    const uint32_t base = static_cast<uint32_t>(vertices_.size()) - first;
    for (uint32_t i = first; i <= last; ++i) {
        GpuResources::Vertex& v = vertices_.emplace_back();
        v.position = Vec3(model * Vec4(mesh.positions[i], 1));
        v.normal = cofactor * mesh.normals[i];
        // Short colour and uv lists are filled in, as at upload.
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color{};
        v.color = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    }
    // Drops a trailing partial triangle: 8 indices give 6.
    const uint32_t end = firstIndex + indexCount - indexCount % 3;
    for (uint32_t k = firstIndex; k < end; k += 3) {
        const uint32_t a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
        // A mirror reverses the winding, so swapping two corners restores it.
        if (mirrored)
            indices_.insert(indices_.end(), {base + a, base + c, base + b});
        else
            indices_.insert(indices_.end(), {base + a, base + b, base + c});
    }
}

}  // namespace engine
