/*
 * Merges static mesh renderers into world-space meshes, one for each combination of material,
 * layer, shadow receiving and ground patch, plus separate meshes that only cast shadows. Update
 * hashes the renderers' state and calls Rebuild only when that hash differs from the last one or
 * nothing is built. Rebuild poses each mesh part on the CPU and appends it to its batch, then
 * swaps in the finished list whole.
 */
#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
    // 64-bit FNV-1a over the value's bytes, folded in one step.
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0x100000001B3ull;
}

// The hash depends on the order of the list as well as its contents, so the same renderers in
// another order cause a rebuild. Vertex data is not read: an edit inside a mesh shows only through
// its version.
uint64_t Signature(const std::vector<MeshRenderer*>& statics) {
    uint64_t hash = 0xCBF29CE484222325ull;
    for (const MeshRenderer* renderer : statics) {
        hash = Mix(hash, (static_cast<uint64_t>(renderer->Id().index) << 32) | renderer->Id().generation);
        hash = Mix(hash, renderer->transform().changeStamp());
        hash = Mix(hash, reinterpret_cast<uintptr_t>(renderer->mesh.get()));
        hash = Mix(hash, renderer->mesh ? renderer->mesh->version : 0);
        for (const MaterialPtr& material : renderer->materials)
            hash = Mix(hash, reinterpret_cast<uintptr_t>(material.get()));
        hash = Mix(hash, static_cast<uint64_t>(renderer->gameObject().layer()));
        hash = Mix(hash, (renderer->castShadows ? 1u : 0u) | (renderer->receiveShadows ? 2u : 0u));
    }
    return Mix(hash, statics.size());
}

// The cofactor matrix: the inverse transpose up to scale, which keeps normals right
// under non-uniform scale.
glm::mat3 NormalMatrix(const Mat4& model) {
    const glm::mat3 m(model);
    glm::mat3 cofactor(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    // The cofactor is the inverse transpose times the determinant, so a mirroring pose would turn
    // normals inward without this sign change. With scale (2, 1, 1) the columns come out as
    // (1,0,0), (0,2,0), (0,0,2), and normal (1,1,0) becomes (1,2,0), still square to the stretched
    // surface.
    if (glm::determinant(m) < 0) cofactor = -cofactor;
    return cofactor;
}

}  // namespace

// True means the batches were replaced. built_ makes the first call build even if the signature
// happens to equal the initial one.
bool StaticBatcher::Update(const std::vector<MeshRenderer*>& statics) {
    const uint64_t signature = Signature(statics);
    if (built_ && signature == signature_) return false;
    signature_ = signature;
    built_ = true;
    Rebuild(statics);
    return true;
}

void StaticBatcher::Clear() {
    batches_.clear();
    // Makes the next Update rebuild even for an unchanged list.
    built_ = false;
    signature_ = 0;
}

namespace {

// Appends a part of `mesh` posed by `model` to `merged`.
void AppendPart(Mesh& merged, const Mesh& mesh, size_t slot, const Mat4& model, const glm::mat3& normalMatrix,
                bool mirrored) {
    // The part this material draws: its own, or the last one for extra materials.
    uint32_t first = 0, count = static_cast<uint32_t>(mesh.indices.size());
    if (!mesh.subMeshes.empty()) {
        const SubMesh& part = mesh.subMeshes[std::min(slot, mesh.subMeshes.size() - 1)];
        first = std::min(part.firstIndex, count);
        // Clamped to the index list: with 30 indices, a part starting at 24 and asking for 12 gets
        // 6.
        count = std::min(part.indexCount, count - first);
    }
    // All the mesh's vertices are copied, even those this part does not use, so its indices need
    // only this offset.
    const uint32_t base = static_cast<uint32_t>(merged.positions.size());
    const size_t vertexCount = mesh.positions.size();
    for (size_t i = 0; i < vertexCount; ++i) {
        merged.positions.emplace_back(model * Vec4(mesh.positions[i], 1));
        // Missing normals, uvs and colours get defaults, keeping the merged arrays equal in length
        // to the positions.
        const Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : kVec3Up;
        const Vec3 turned = normalMatrix * normal;
        // A pose flattened by zero scale can give a zero normal, which cannot be normalised.
        merged.normals.push_back(glm::dot(turned, turned) > 0 ? glm::normalize(turned) : kVec3Up);
        merged.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0));
        merged.colors.push_back(i < mesh.colors.size() ? mesh.colors[i] : Color{});
    }
    // One or two indices left over at the end are dropped: a count of 7 gives two triangles.
    for (uint32_t k = first; k + 2 < first + count; k += 3) {
        uint32_t a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        // A mirroring pose turns the winding over; keep the front faces in front.
        if (mirrored) std::swap(b, c);
        merged.indices.insert(merged.indices.end(), {base + a, base + b, base + c});
    }
}

bool IsBlended(const Material& material) {
    return material.shading == Shading::Transparent || material.shading == Shading::Additive;
}

}  // namespace

void StaticBatcher::Rebuild(const std::vector<MeshRenderer*>& statics) {
    // Material (null for casters), layer, receives shadows, patch x and z.
    using Key = std::tuple<const Material*, int, bool, int, int>;
    // Holds indices, not pointers, because batches moves its elements as it grows. Batches stay in
    // the order they are first needed, whatever the map's order.
    std::map<Key, size_t> byKey;
    std::vector<StaticBatch> batches;
    auto batchFor = [&](const Key& key, const MaterialPtr& material, int layer,
                        bool receiveShadows) -> StaticBatch& {
        auto [it, added] = byKey.try_emplace(key, batches.size());
        if (added) {
            StaticBatch batch;
            batch.mesh = std::make_shared<Mesh>();
            batch.mesh->name = material ? "Static " + material->name : "Static shadow casters";
            batch.material = material;
            batch.layer = layer;
            // Material batches never cast; the material-less ones do it for them, so casters with
            // different materials share one mesh.
            batch.castShadows = material == nullptr;
            batch.receiveShadows = receiveShadows;
            batches.push_back(std::move(batch));
        }
        return batches[it->second];
    };

    for (const MeshRenderer* renderer : statics) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || mesh->positions.empty()) continue;
        const Mat4& model = renderer->transform().localToWorldMatrix();
        const glm::mat3 normalMatrix = NormalMatrix(model);
        const Vec3 centre = Vec3(model * Vec4(mesh->bounds.center(), 1));
        // The centre of the bounds picks one patch for the whole mesh, which may overhang it.
        // Floor keeps patches even across zero: half a patch below zero goes to -1, where a plain
        // cast would give 0.
        const int patchX = static_cast<int>(std::floor(centre.x / kPatchSize));
        const int patchZ = static_cast<int>(std::floor(centre.z / kPatchSize));
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
        const int layer = renderer->gameObject().layer();

        for (size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            const MaterialPtr& material = renderer->materials[slot];
            if (!material) continue;
            StaticBatch& batch = batchFor({material.get(), layer, renderer->receiveShadows, patchX, patchZ},
                                          material, layer, renderer->receiveShadows);
            ++batch.sourceCount;
            // Finish with batch before asking for the caster: that call may grow the vector and
            // leave this reference dangling.
            AppendPart(*batch.mesh, *mesh, slot, model, normalMatrix, mirrored);
            // Blended materials get no caster. The false in the key lets receivers and
            // non-receivers share one.
            if (renderer->castShadows && !IsBlended(*material)) {
                StaticBatch& caster =
                    batchFor({nullptr, layer, false, patchX, patchZ}, nullptr, layer, false);
                ++caster.sourceCount;
                AppendPart(*caster.mesh, *mesh, slot, model, normalMatrix, mirrored);
            }
        }
    }
    for (StaticBatch& batch : batches) {
        // The merged vertices are already in world space, so these bounds are too.
        batch.mesh->RecalculateBounds();
        batch.bounds = batch.mesh->bounds;
    }
    batches_ = std::move(batches);
}

}  // namespace engine
