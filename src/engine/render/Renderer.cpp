/*
 * Draws one frame of the current world. OnDraw takes the queued world and canvas batches and hands
 * them to DrawFrame, which gathers mesh renderers, static batches and the sun into `items`, draws
 * each enabled camera, then the overlays, and presents the result. For each camera the path is
 * cull, shadow pass, sort, merge or instance, draw the opaque parts, then the blended ones from
 * far to near. The entry, run and instance vectors are shared by the shadow and colour passes, so
 * the shadow pass must finish drawing before the colour pass refills them.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/DynamicBatcher.h"
#include "engine/render/FrameTarget.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShaders.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// ApplyMaterial rebinds unit 0 for each material and leaves unit 1 alone, so the shadow map is
// bound once per camera.
constexpr int kTextureUnitMaterial = 0;
constexpr int kTextureUnitShadow = 1;
// Depth bias of the shadow casters: constant and by slope, in GL's units.
constexpr float kShadowOffsetFactor = 1.5f;
constexpr float kShadowOffsetUnits = 2.0f;
// Receivers look up their shadow this many texels out along their normal, against acne.
constexpr float kNormalBiasTexels = 0.75f;
// Shadows fade out over the last part of their distance.
constexpr float kShadowFadeFraction = 0.2f;

// The numeric order matters: it is part of DrawEntry::Key, so opaque draws are sorted shadowed
// first, then lit, then unlit.
enum class Program { LitShadowed, Lit, Unlit };

// Squares each channel, a cheap gamma 2 approximation of decoding a display colour: 0.5 becomes
// 0.25. Alpha is dropped.
Vec3 Linear(const Color& c) {
    return {c.r * c.r, c.g * c.g, c.b * c.b};
}

// One renderer (or merged static batch) that may be drawn this frame.
struct SceneItem {
    const MeshRenderer* renderer = nullptr;  // null for a static batch
    const StaticBatch* batch = nullptr;
    const Mesh* mesh = nullptr;
    const GpuResources::GpuMesh* gpu = nullptr;
    // Stays the identity for static batches, whose vertices are already in world space.
    Mat4 model{1};
    Bounds bounds;
    uint32_t layerBit = 1;
    bool castShadows = true;
    bool receiveShadows = true;
    // The model matrix flips handedness, so the triangles' winding is reversed on screen and the
    // front face must be swapped.
    bool mirrored = false;
    bool shadowOnly = false;  // a static caster batch, drawn only into the shadow map
};

// One part of one item with one material.
struct DrawEntry {
    Program program = Program::Lit;
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    const GpuResources::GpuMesh* gpu = nullptr;
    uint32_t firstIndex = 0, indexCount = 0;
    bool merged = false;  // world space already: a static batch or merged moving parts
    bool mirrored = false;
    // Points into an element of `items`, so that vector must not grow or be cleared while entries
    // are in use. Null for moving parts that were merged.
    const Mat4* model = nullptr;
    float depth = 0;  // along the view, for sorting blended draws

    // Entries with equal keys can go into one instanced call. The leading fields are the costly
    // state changes, so sorting by key also keeps program and material switches few.
    auto Key() const {
        return std::make_tuple(merged, static_cast<int>(program), material, gpu, firstIndex, indexCount,
                               mirrored);
    }
    // Entries that may share one draw once merged on the CPU.
    bool SameBucket(const DrawEntry& other) const {
        // Compares the first three fields of Key, so in a list sorted by Key the entries of one
        // bucket are always neighbours.
        return merged == other.merged && program == other.program && material == other.material;
    }
};

// Moving parts merged on the CPU for one pass, and the GPU stream that draws them.
struct MergedParts {
    DynamicBatcher batcher;
    uint32_t stream = 0;  // GpuResources stream handle
    // Scratch list that MergeMovingParts swaps with its input, so both vectors keep their capacity
    // from frame to frame.
    std::vector<DrawEntry> kept;
};

// A run of entries drawn with one call.
struct DrawRun {
    // Points into the vector given to MakeRuns; changing that vector before the run is drawn
    // leaves this dangling.
    const DrawEntry* entry;
    // Index of the run's first matrix in `instances`. Merged entries store no matrix, and Draw
    // ignores this for them.
    uint32_t firstInstance;
    uint32_t instanceCount;
};

// One test settles three things that must agree: which list a part goes into, whether it writes
// depth, and whether it can make its renderer a shadow caster.
bool IsBlended(const Material& material) {
    return material.shading == Shading::Transparent || material.shading == Shading::Additive;
}

}  // namespace

struct Renderer::Impl {
    explicit Impl(GraphicsDevice& graphics) : device(graphics), resources(graphics.resources()) {}

    // Both references are borrowed, so the device and its resources must outlive the renderer.
    GraphicsDevice& device;
    GpuResources& resources;
    // Shadowed with a 2 x 2 filter for the coarser map of level 1, 3 x 3 for level 2's;
    // both give an edge a few screen pixels wide.
    ShaderProgram litShadowedSmall, litShadowedLarge, lit, unlit, depth;
    // Chosen anew by DrawFrame from the quality level, and drawn with only by cameras whose shadow
    // pass succeeded.
    ShaderProgram* litShadowed = &litShadowedLarge;
    std::unique_ptr<CanvasPainter> canvasPainter;  // made once the context is current
    FrameTarget frame;
    ShadowMap shadow;
    StaticBatcher statics;
    uint32_t instanceBuffer = 0;
    // The two passes have separate streams, so merging the scene's parts does not replace the
    // vertices streamed for the shadow pass.
    MergedParts shadowParts, sceneParts;
    RenderStats stats;
    bool enabled = true;
    // Stays false when any shader failed to build; DrawFrame then stops right after BeginFrame.
    bool ready = false;
    Vec2 screenSizeBefore{0};  // put back when the renderer goes

    // Per frame.
    std::vector<SceneItem> items;
    // The first enabled light found by Gather, or null; further lights have no effect.
    const Light* sun = nullptr;
    // Textures to copy back at the end of the frame. One may be listed several times until
    // DrawFrame removes the duplicates.
    std::vector<Texture*> readBacks;
    // Per camera, kept to reuse their memory.
    std::vector<const SceneItem*> visible;
    // Filled first by the shadow pass and then again by the colour pass of the same camera.
    std::vector<DrawEntry> entries;
    std::vector<DrawRun> runs;
    std::vector<Mat4> instances;

    bool Build() {
        canvasPainter = std::make_unique<CanvasPainter>(resources);
        // The chain stops at the first failure, so later programs may be left unbuilt. That is
        // harmless to drawing because `ready` guards all of it. The canvas painter has to exist
        // before this, as the last term asks it.
        ready = litShadowedSmall.Build("lit-shadowed-2x2", shaders::kMeshVertex, shaders::kMeshFragment,
                                       "#define LIT 1\n#define SHADOWS 1\n#define SHADOW_GRID 2\n") &&
                litShadowedLarge.Build("lit-shadowed-3x3", shaders::kMeshVertex, shaders::kMeshFragment,
                                       "#define LIT 1\n#define SHADOWS 1\n#define SHADOW_GRID 3\n") &&
                lit.Build("lit", shaders::kMeshVertex, shaders::kMeshFragment, "#define LIT 1\n") &&
                unlit.Build("unlit", shaders::kMeshVertex, shaders::kMeshFragment) &&
                depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) &&
                canvasPainter->valid();
        glGenBuffers(1, &instanceBuffer);
        if (!ready) log::Error("The renderer's shaders failed to build; nothing will be drawn");
        return ready;
    }

    ShaderProgram& ProgramFor(Program program) {
        switch (program) {
            case Program::LitShadowed:
                return *litShadowed;
            case Program::Lit:
                return lit;
            default:
                return unlit;
        }
    }

    // ------------------------------------------------------------------ gathering

    void Gather(World& world) {
        // Old items point at batches and GPU meshes of the previous frame, so they go before
        // anything is updated.
        items.clear();
        std::vector<MeshRenderer*> staticRenderers;
        for (MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
            if (!renderer->enabled() || !renderer->mesh || renderer->materials.empty()) continue;
            // Static renderers make no item of their own; they reach the list through the batches
            // built from them below.
            if (renderer->isStatic) {
                staticRenderers.push_back(renderer);
                continue;
            }
            const GpuResources::GpuMesh* gpu = resources.Upload(*renderer->mesh);
            if (!gpu) continue;
            SceneItem item;
            item.renderer = renderer;
            item.mesh = renderer->mesh.get();
            item.gpu = gpu;
            item.model = renderer->transform().localToWorldMatrix();
            // Culling compares world-space boxes, so the mesh's local bounds are carried through
            // the model matrix once here for all cameras.
            item.bounds = TransformBounds(gpu->bounds, item.model);
            item.layerBit = 1u << renderer->gameObject().layer();
            item.castShadows = renderer->castShadows;
            item.receiveShadows = renderer->receiveShadows;
            // The sign of the determinant tells mirroring: scale (-1, 1, 1) gives -1 and is
            // mirrored, while (-1, -1, 1) gives +1, a mere rotation. A zero on any axis gives 0,
            // and the item is skipped.
            const float volume = glm::determinant(glm::mat3(item.model));
            if (volume == 0) continue;  // scaled to nothing: there is nothing to draw
            item.mirrored = volume < 0;
            items.push_back(item);
        }
        statics.Update(staticRenderers);
        for (const StaticBatch& batch : statics.batches()) {
            const GpuResources::GpuMesh* gpu = resources.Upload(*batch.mesh);
            if (!gpu) continue;
            SceneItem item;
            // Points into the batcher's own list, which must stay unchanged until the frame is
            // drawn; Update runs once per frame, before this loop.
            item.batch = &batch;
            item.mesh = batch.mesh.get();
            item.gpu = gpu;
            item.bounds = gpu->bounds;
            item.layerBit = 1u << batch.layer;
            item.castShadows = batch.castShadows;
            item.receiveShadows = batch.receiveShadows;
            // A batch without a material holds casters merged for the shadow map, and DrawCamera
            // leaves it out of the visible list.
            item.shadowOnly = batch.material == nullptr;
            items.push_back(item);
        }
        sun = nullptr;
        for (Light* light : world.FindObjectsOfType<Light>())
            if (light->enabled()) {
                sun = light;
                break;
            }
    }

    // Index range that a material slot draws. A mesh without submeshes is drawn whole by every
    // slot. Slots past the last submesh reuse it: with 2 submeshes, slot 2 draws submesh 1 again.
    static std::pair<uint32_t, uint32_t> Part(const Mesh& mesh, const GpuResources::GpuMesh& gpu,
                                              size_t slot) {
        if (mesh.subMeshes.empty()) return {0, gpu.indexCount};
        const SubMesh& part = mesh.subMeshes[std::min(slot, mesh.subMeshes.size() - 1)];
        // Both ends are held inside the uploaded indices. With 240 indices, a part starting at 300
        // becomes {240, 0}, and the caller drops it for its zero count.
        const uint32_t first = std::min(part.firstIndex, gpu.indexCount);
        return {first, std::min(part.indexCount, gpu.indexCount - first)};
    }

    // ------------------------------------------------------------------ drawing helpers

    void BindInstances(const GpuResources::GpuMesh& gpu, uint32_t firstInstance) {
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (uint32_t column = 0; column < 4; ++column) {
            const uint32_t location = GpuResources::kInstance + column;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(
                location, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                reinterpret_cast<void*>(firstInstance * sizeof(Mat4) + column * sizeof(Vec4)));
            // Advances the column once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        }
    }

    // With its array disabled, an attribute reads a constant value, here a column of the identity
    // matrix, so merged geometry goes through the same vertex shader. The enable flags belong to
    // the vertex array but the constants belong to the context, so both are set each time.
    void BindIdentity(const GpuResources::GpuMesh& gpu) {
        glBindVertexArray(gpu.vertexArray);
        for (uint32_t column = 0; column < 4; ++column) {
            const uint32_t location = GpuResources::kInstance + column;
            glDisableVertexAttribArray(location);
            glVertexAttrib4f(location, column == 0, column == 1, column == 2, column == 3);
        }
    }

    void Draw(const DrawRun& run) {
        const DrawEntry& entry = *run.entry;
        // GL wants the offset into the index buffer in bytes: index 36 is byte 144.
        const auto offset =
            reinterpret_cast<void*>(static_cast<uintptr_t>(entry.firstIndex) * sizeof(uint32_t));
        if (entry.merged) {
            BindIdentity(*entry.gpu);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(entry.indexCount), GL_UNSIGNED_INT, offset);
        } else {
            BindInstances(*entry.gpu, run.firstInstance);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(entry.indexCount), GL_UNSIGNED_INT,
                                    offset, static_cast<GLsizei>(run.instanceCount));
        }
        ++stats.drawCalls;
        // Merged runs hold one entry, so their count is 1. For an instanced run, 36 indices and 5
        // instances add 60 triangles.
        stats.triangles += static_cast<int64_t>(entry.indexCount / 3) * run.instanceCount;
    }

    // Within each bucket of sorted entries that share a program and material, the small
    // moving parts of meshes that instancing would draw in more than one call are merged
    // into one world-space draw; the rest stay as they are. Rewrites `sorted`, keeping
    // each bucket together.
    void MergeMovingParts(std::vector<DrawEntry>& sorted, MergedParts& parts) {
        DynamicBatcher& batcher = parts.batcher;
        batcher.Clear();
        std::vector<DrawEntry>& kept = parts.kept;
        kept.clear();
        std::vector<std::pair<size_t, DrawEntry>> mergedAt;  // where each merged draw goes in `kept`
        for (size_t i = 0; i < sorted.size();) {
            size_t end = i + 1;
            // Counts the distinct keys in the bucket, which is the number of instanced calls it
            // would take. A, A, B gives 2 and is worth merging; A, A, A gives 1 and stays
            // instanced.
            int calls = 1;
            while (end < sorted.size() && sorted[end].SameBucket(sorted[i])) {
                if (sorted[end].Key() != sorted[end - 1].Key()) ++calls;
                ++end;
            }
            if (sorted[i].merged || calls < 2) {
                kept.insert(kept.end(), sorted.begin() + static_cast<ptrdiff_t>(i),
                            sorted.begin() + static_cast<ptrdiff_t>(end));
                i = end;
                continue;
            }
            // All buckets share one vertex and index array, so a merged draw is the slice appended
            // since this point.
            const auto firstIndex = static_cast<uint32_t>(batcher.indices().size());
            for (size_t k = i; k < end; ++k) {
                const DrawEntry& entry = sorted[k];
                // Parts that cannot be merged stay as separate entries ahead of the merged one,
                // still inside their bucket.
                if (entry.mesh &&
                    DynamicBatcher::Mergeable(*entry.mesh, entry.firstIndex, entry.indexCount)) {
                    batcher.Append(*entry.mesh, entry.firstIndex, entry.indexCount, *entry.model);
                    ++stats.mergedParts;
                } else
                    kept.push_back(entry);
            }
            const auto indexCount = static_cast<uint32_t>(batcher.indices().size()) - firstIndex;
            // Nothing was appended when no part of the bucket was mergeable, and then no merged
            // draw is added.
            if (indexCount > 0) {
                // Copying the bucket's first entry carries over the program and material, which
                // the whole bucket shares; the fields that described a single mesh are replaced.
                DrawEntry merged = sorted[i];
                merged.merged = true;
                merged.mirrored = false;
                merged.mesh = nullptr;
                merged.model = nullptr;
                merged.firstIndex = firstIndex;
                merged.indexCount = indexCount;
                // The stream's GPU mesh is not known until every bucket has been appended. The
                // position is kept as an index because `kept` may still reallocate.
                mergedAt.emplace_back(kept.size(), merged);
                kept.push_back(merged);
            }
            i = end;
        }
        // One upload serves every merged draw of the pass, and each draw picks its own range from
        // it.
        if (!mergedAt.empty()) {
            const GpuResources::GpuMesh* gpu =
                resources.Stream(parts.stream, batcher.vertices(), batcher.indices());
            for (const auto& [at, entry] : mergedAt) kept[at].gpu = gpu;
        }
        sorted.swap(kept);
    }

    // Groups sorted entries into runs and fills the instance matrices in run order.
    void MakeRuns(const std::vector<DrawEntry>& sorted, bool group) {
        runs.clear();
        for (size_t i = 0; i < sorted.size();) {
            const DrawEntry& head = sorted[i];
            size_t end = i + 1;
            // Merged entries are never grouped: their vertices are already placed, so there is no
            // matrix to tell copies apart.
            if (group && !head.merged)
                while (end < sorted.size() && sorted[end].Key() == head.Key()) ++end;
            DrawRun run{&head, static_cast<uint32_t>(instances.size()), static_cast<uint32_t>(end - i)};
            if (!head.merged)
                for (size_t k = i; k < end; ++k) instances.push_back(*sorted[k].model);
            runs.push_back(run);
            i = end;
        }
    }

    // Must follow the last MakeRuns of a pass and precede its draws. The storage is specified
    // afresh each time, so draws already issued for the shadow pass keep the matrices they were
    // given.
    void UploadInstances() {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(std::max<size_t>(1, instances.size()) * sizeof(Mat4)),
                     instances.empty() ? nullptr : instances.data(), GL_STREAM_DRAW);
    }

    // The program must be in use already, since this sets its uniforms. It also sets culling,
    // blending and depth writes in full, so nothing carries over from the material before.
    void ApplyMaterial(ShaderProgram& program, const Material& material) {
        glActiveTexture(GL_TEXTURE0 + kTextureUnitMaterial);
        glBindTexture(GL_TEXTURE_2D, resources.Upload(material.texture.get()));
        program.Set("uColor", material.color.ToVec4());
        program.Set("uUvTransform", Vec4(material.textureScale, material.textureOffset));
        // Emission's alpha works as a switch: above 0 the colour is added at full strength,
        // otherwise it is black.
        program.Set("uEmission", Vec3(material.emission.r, material.emission.g, material.emission.b) *
                                     (material.emission.a > 0 ? 1.0f : 0.0f));
        if (material.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        if (material.shading == Shading::Additive) {
            glEnable(GL_BLEND);
            // Adds light scaled by source alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else if (material.shading == Shading::Transparent) {
            glEnable(GL_BLEND);
            // Colour is blended by source alpha, but alpha itself accumulates as coverage: 0.5
            // over 0.5 gives 0.75. This matters for targets that are shown later with blending.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        // Blended parts are still tested against depth but do not write it, so they cannot hide
        // other blended parts drawn after them.
        glDepthMask(IsBlended(material) ? GL_FALSE : GL_TRUE);
    }

    // Uniforms are stored per program, so each program a camera draws with needs its own call. The
    // shadow block reads what Fit worked out and may be asked for only after DrawShadows returned
    // true.
    void SetFrameUniforms(ShaderProgram& program, const Camera& camera, const Mat4& viewProjection,
                          bool withShadows) {
        const RenderSettings& settings = RenderSettings::Current();
        program.Use();
        program.Set("uViewProjection", viewProjection);
        program.Set("uCameraPosition", camera.transform().position());
        program.Set("uTexture", kTextureUnitMaterial);
        const Color fog = settings.fogFromCamera ? camera.backgroundColor : settings.fogColor;
        program.Set("uFogColor", Vec4(fog.r, fog.g, fog.b, settings.fog ? 1.0f : 0.0f));
        // The floor keeps the division finite when the fog's end is at or before its start. With
        // the defaults the length is 140 - 45 = 95.
        const float fogLength = std::max(0.01f, settings.fogEnd - settings.fogStart);
        program.Set("uFogRange", Vec2(settings.fogStart, 1.0f / fogLength));

        const Vec3 sunColor = sun ? Linear(sun->color) * std::max(0.0f, sun->intensity) : Vec3(0);
        const Vec3 bounce = sunColor * settings.sunBounce;
        // Negated to point from the surface towards the sun. Without a sun the colour is black,
        // and up merely keeps the vector valid.
        program.Set("uSunDirection", sun ? -sun->direction() : kVec3Up);
        program.Set("uSunColor", sunColor);
        program.Set("uSkyColor", Linear(settings.ambientSky) * settings.ambientIntensity + bounce);
        program.Set("uGroundColor", Linear(settings.ambientGround) * settings.ambientIntensity + bounce);
        program.Set("uShadowStrength", sun ? glm::clamp(sun->shadowStrength, 0.0f, 1.0f) : 0.0f);
        program.Set("uShadowTint", Linear(settings.shadowTint));
        if (withShadows) {
            program.Set("uShadowMatrix", shadow.textureMatrix());
            program.Set("uShadowMap", kTextureUnitShadow);
            program.Set("uNormalBias", shadow.texelWorldSize() * kNormalBiasTexels);
            const float distance = settings.shadowDistance;
            const float fadeLength = std::max(0.01f, distance * kShadowFadeFraction);
            // Packs texel size, tap spacing, fade start and inverse fade length. At a distance of
            // 45 the fade is 9 long, so it starts at 36 and the last value is 1/9.
            program.Set("uShadowParams",
                        Vec4(1.0f / static_cast<float>(shadow.size()), settings.shadowSoftness,
                             distance - fadeLength, 1.0f / fadeLength));
        }
    }

    // ------------------------------------------------------------------ shadows

    bool DrawShadows(const Camera& camera, uint32_t mask) {
        if (!sun || !sun->shadows || sun->shadowStrength <= 0 || shadow.size() == 0) return false;
        // Inside-out boxes, so that the first point encapsulated sets both corners. The two flags
        // catch boxes that were left infinite.
        Bounds receivers{Vec3(INFINITY), Vec3(-INFINITY)}, casters{Vec3(INFINITY), Vec3(-INFINITY)};
        bool anyReceiver = false, anyCaster = false;
        for (const SceneItem* item : visible)
            if (item->receiveShadows) {
                receivers.Encapsulate(item->bounds.min);
                receivers.Encapsulate(item->bounds.max);
                anyReceiver = true;
            }
        // Casters come from all items on the camera's layers, not just the visible ones, because
        // something outside the view can throw its shadow into it.
        for (const SceneItem& item : items)
            if (item.castShadows && (item.layerBit & mask)) {
                casters.Encapsulate(item.bounds.min);
                casters.Encapsulate(item.bounds.max);
                anyCaster = true;
            }
        if (!anyReceiver || !anyCaster) return false;
        const float distance = RenderSettings::Current().shadowDistance;
        if (!shadow.Fit(camera, distance, sun->direction(), receivers, casters)) return false;

        const Frustum light = Frustum::FromMatrix(shadow.lightViewProjection());
        entries.clear();
        for (const SceneItem& item : items) {
            if (!item.castShadows || !(item.layerBit & mask) || !light.Intersects(item.bounds)) continue;
            DrawEntry entry;
            entry.mesh = item.mesh;
            entry.gpu = item.gpu;
            // A caster is drawn as one whole mesh, whatever its submeshes. Program and material
            // keep their defaults, so all moving casters fall into a single bucket for merging.
            entry.indexCount = item.gpu->indexCount;
            entry.merged = item.batch != nullptr;
            entry.mirrored = item.mirrored;
            entry.model = &item.model;
            if (item.batch && !item.shadowOnly) continue;  // static casters have their own batches
            if (item.renderer) {
                // A caster whose every material is blended casts nothing.
                bool opaque = false;
                for (const MaterialPtr& material : item.renderer->materials)
                    if (material && !IsBlended(*material)) opaque = true;
                if (!opaque) continue;
            }
            entries.push_back(entry);
        }
        if (entries.empty()) return false;
        std::sort(entries.begin(), entries.end(),
                  [](const DrawEntry& a, const DrawEntry& b) { return a.Key() < b.Key(); });
        MergeMovingParts(entries, shadowParts);
        instances.clear();
        MakeRuns(entries, true);
        UploadInstances();

        glBindFramebuffer(GL_FRAMEBUFFER, shadow.framebuffer());
        glViewport(0, 0, shadow.size(), shadow.size());
        // A clear obeys the scissor box and the depth mask, so both are reset before it; otherwise
        // old depth could survive in the map.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        // Pushes the stored depth slightly away from the light, so that lit surfaces do not shadow
        // themselves. It is turned off again below, as it would shift the scene's depth too.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(kShadowOffsetFactor, kShadowOffsetUnits);
        depth.Use();
        depth.Set("uViewProjection", shadow.lightViewProjection());
        for (const DrawRun& run : runs) {
            glFrontFace(run.entry->mirrored ? GL_CCW : GL_CW);
            Draw(run);
            // Draw has already counted this call, so shadow calls are included in `drawCalls` as
            // well.
            ++stats.shadowDrawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glFrontFace(GL_CW);
        return true;
    }

    // ------------------------------------------------------------------ cameras

    void DrawCamera(Camera& camera, uint32_t framebuffer, int width, int height,
                    const std::vector<WorldBatch>& worldBatches, const std::vector<CanvasBatch>& canvases) {
        ++stats.cameras;
        const uint32_t mask = camera.cullingMask;
        const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
        const Frustum frustum = Frustum::FromMatrix(viewProjection);
        const Vec3 eye = camera.transform().position();
        const Vec3 forward = camera.transform().forward();

        visible.clear();
        for (const SceneItem& item : items) {
            if (item.shadowOnly) continue;
            if (!(item.layerBit & mask) || !frustum.Intersects(item.bounds)) {
                ++stats.culledRenderers;
                continue;
            }
            visible.push_back(&item);
            ++stats.visibleRenderers;
        }

        // Comes before the camera's framebuffer is bound, because the shadow pass binds its own
        // framebuffer and viewport.
        const bool shadowed =
            QualitySettings::ShadowMapSize(QualitySettings::Level()) > 0 && DrawShadows(camera, mask);

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        // Clears are limited by the write masks, so they are all opened first. A blended material,
        // for one, turns depth writes off.
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (camera.clearColor) {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else {
            // Colour is kept, so this camera draws over what is already in the target, but with
            // fresh depth it is not hidden by it.
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);

        // Opaque parts, grouped; blended parts, far to near.
        entries.clear();
        std::vector<DrawEntry> blended;
        for (const SceneItem* item : visible) {
            // Turns one material slot into a draw entry. Null materials and empty index ranges add
            // nothing.
            auto add = [&](const Material* material, size_t slot) {
                if (!material) return;
                DrawEntry entry;
                std::tie(entry.firstIndex, entry.indexCount) = Part(*item->mesh, *item->gpu, slot);
                if (entry.indexCount == 0) return;
                entry.material = material;
                entry.mesh = item->mesh;
                entry.gpu = item->gpu;
                entry.merged = item->batch != nullptr;
                entry.mirrored = item->mirrored;
                entry.model = &item->model;
                // Anything not plainly lit uses the unlit program, and that includes both blended
                // kinds.
                if (material->shading == Shading::Lit)
                    entry.program = shadowed && item->receiveShadows ? Program::LitShadowed : Program::Lit;
                else
                    entry.program = Program::Unlit;
                ++stats.instances;
                if (IsBlended(*material)) {
                    // Distance along the view direction to the centre of the item's box, not the
                    // straight-line distance; all parts of one item therefore get the same depth.
                    entry.depth = glm::dot(item->bounds.center() - eye, forward);
                    blended.push_back(entry);
                } else {
                    entries.push_back(entry);
                }
            };
            if (item->batch) {
                add(item->batch->material.get(), 0);
                ++stats.staticBatches;
            } else {
                for (size_t slot = 0; slot < item->renderer->materials.size(); ++slot)
                    add(item->renderer->materials[slot].get(), slot);
            }
        }
        std::sort(entries.begin(), entries.end(),
                  [](const DrawEntry& a, const DrawEntry& b) { return a.Key() < b.Key(); });
        MergeMovingParts(entries, sceneParts);
        instances.clear();
        MakeRuns(entries, true);
        // Copied because the next MakeRuns clears `runs`. The copies point into `entries`, which
        // must now stay unchanged until they are drawn.
        std::vector<DrawRun> opaqueRuns = runs;
        // Blended parts keep their order: one run each, with instance slots after the opaque ones.
        std::stable_sort(blended.begin(), blended.end(),
                         [](const DrawEntry& a, const DrawEntry& b) { return a.depth > b.depth; });
        MakeRuns(blended, false);
        std::vector<DrawRun> blendedRuns = runs;
        // One upload covers both lists: with 10 opaque matrices, the first unmerged blended run
        // starts at instance 10.
        UploadInstances();

        // When there are no shadows this camera, no entry was given the shadowed program, so its
        // uniforms can be left stale.
        if (shadowed) {
            glActiveTexture(GL_TEXTURE0 + kTextureUnitShadow);
            glBindTexture(GL_TEXTURE_2D, shadow.texture());
            SetFrameUniforms(*litShadowed, camera, viewProjection, true);
        }
        SetFrameUniforms(lit, camera, viewProjection, false);
        SetFrameUniforms(unlit, camera, viewProjection, false);

        // Opaque parts go first so that their depth is in place to hide the blended parts behind
        // them.
        DrawRuns(opaqueRuns);

        // Everything blended, far to near: mesh parts, world batches and world canvases.
        struct Blend {
            float depth;
            int kind;  // 0 mesh run, 1 world batch, 2 canvas
            size_t index;
        };
        std::vector<Blend> order;
        for (size_t i = 0; i < blendedRuns.size(); ++i) order.push_back({blendedRuns[i].entry->depth, 0, i});
        for (size_t i = 0; i < worldBatches.size(); ++i) {
            const WorldBatch& batch = worldBatches[i];
            // The layer is held to 0..31 because shifting a 32-bit value further is undefined.
            if (batch.indices.empty() || !(mask & (1u << std::clamp(batch.layer, 0, 31)))) continue;
            // The box starts at the first vertex; starting at the origin would stretch it and
            // spoil both the culling and the sorting depth.
            Bounds box{batch.vertices.empty() ? Vec3(0) : batch.vertices.front().position, Vec3(0)};
            box.max = box.min;
            for (const BatchVertex& v : batch.vertices) box.Encapsulate(v.position);
            if (!frustum.Intersects(box)) continue;
            order.push_back({glm::dot(box.center() - eye, forward), 1, i});
        }
        for (size_t i = 0; i < canvases.size(); ++i) {
            const CanvasBatch& canvasBatch = canvases[i];
            if (!canvasBatch.worldSpace || !(mask & (1u << std::clamp(canvasBatch.layer, 0, 31)))) continue;
            // Depth is taken at the middle of the canvas: a size of 200 x 100 gives the local
            // point (100, 50, 0), placed by its world matrix.
            const Vec3 centre = Vec3(canvasBatch.worldMatrix * Vec4(canvasBatch.size * 0.5f, 0, 1));
            order.push_back({glm::dot(centre - eye, forward), 2, i});
        }
        // Being stable, the sort settles equal depths by insertion: mesh runs, then world batches,
        // then canvases.
        std::stable_sort(order.begin(), order.end(),
                         [](const Blend& a, const Blend& b) { return a.depth > b.depth; });
        for (const Blend& blend : order) {
            if (blend.kind == 0) {
                // A separate list per run makes DrawRuns bind program and material afresh, so
                // nothing set by a batch or canvas drawn in between carries over.
                DrawRuns({blendedRuns[blend.index]});
            } else if (blend.kind == 1) {
                canvasPainter->DrawWorldBatch(worldBatches[blend.index], viewProjection, stats);
            } else {
                canvasPainter->DrawCanvas(canvases[blend.index], viewProjection, Vec2(width, height), stats);
            }
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    // Switches program and material just when they change from the run before, which pays off
    // because the opaque list is sorted by them.
    void DrawRuns(const std::vector<DrawRun>& list) {
        const Material* lastMaterial = nullptr;
        int lastProgram = -1;
        for (const DrawRun& run : list) {
            const DrawEntry& entry = *run.entry;
            ShaderProgram& program = ProgramFor(entry.program);
            if (static_cast<int>(entry.program) != lastProgram) {
                program.Use();
                lastProgram = static_cast<int>(entry.program);
                // The new program has not had this material's uniforms set, so the material is
                // applied again even if it is the same one.
                lastMaterial = nullptr;
            }
            if (entry.material != lastMaterial) {
                ApplyMaterial(program, *entry.material);
                lastMaterial = entry.material;
            }
            glFrontFace(entry.mirrored ? GL_CCW : GL_CW);
            Draw(run);
        }
        glFrontFace(GL_CW);
    }

    // ------------------------------------------------------------------ the frame

    void DrawFrame(std::vector<WorldBatch>& worldBatches, std::vector<CanvasBatch>& canvases) {
        // Reset before the early returns, so a frame that could not be drawn reports zeros and not
        // the previous counts.
        stats = {};
        device.BeginFrame();
        if (!ready) return;
        const int width = device.width(), height = device.height();
        // Set before any camera is drawn, and only on a change of size.
        if (Camera::ScreenSize() != Vec2(width, height)) Camera::SetScreenSize(Vec2(width, height));
        const int level = QualitySettings::Level();
        // The level's wish is capped by what the device supports.
        const int samples = std::min(QualitySettings::Samples(level), device.maxSamples());
        if (!frame.Prepare(width, height, samples)) return;
        shadow.Prepare(QualitySettings::ShadowMapSize(level));
        litShadowed = level >= 2 ? &litShadowedLarge : &litShadowedSmall;

        World* world = World::Current();
        readBacks.clear();
        // Without a world there are no items or cameras, but the frame is still cleared, overlaid
        // with canvases and presented.
        if (world) Gather(*world);

        std::vector<Camera*> cameras;
        if (world)
            for (Camera* camera : world->FindObjectsOfType<Camera>())
                if (camera->enabled()) cameras.push_back(camera);
        // Render-texture cameras first, so that the screen can show what they drew.
        std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
            const bool aTexture = a->targetTexture != nullptr, bTexture = b->targetTexture != nullptr;
            if (aTexture != bTexture) return aTexture;
            return a->depth < b->depth;
        });

        glBindFramebuffer(GL_FRAMEBUFFER, frame.drawFramebuffer());
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        // Gives the screen a defined picture even when no camera draws to it or the first one
        // keeps its colour.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        // Becomes true once the texture canvases are drawn, just before the first screen camera.
        bool screenDone = false;
        // Runs once per frame, after the texture cameras and before the screen ones. A canvas
        // sharing a texture with a camera thus lands on top of the camera's picture, and screen
        // cameras see the finished texture.
        auto drawTextureCanvases = [&] {
            for (const CanvasBatch& batch : canvases) {
                if (batch.worldSpace || !batch.targetTexture) continue;
                // The renderer draws into the texture it was handed; that is its GPU side.
                Texture& texture = const_cast<Texture&>(*batch.targetTexture);
                const GpuResources::GpuTarget target = resources.Target(texture);
                glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
                glViewport(0, 0, target.width, target.height);
                canvasPainter->DrawCanvas(batch, Mat4(1), Vec2(target.width, target.height), stats);
                if (texture.readBack) readBacks.push_back(&texture);
            }
        };
        for (Camera* camera : cameras) {
            if (!camera->targetTexture && !screenDone) {
                drawTextureCanvases();
                screenDone = true;
            }
            if (camera->targetTexture) {
                const GpuResources::GpuTarget target = resources.Target(*camera->targetTexture);
                DrawCamera(*camera, target.framebuffer, target.width, target.height, worldBatches, canvases);
                if (camera->targetTexture->readBack) readBacks.push_back(camera->targetTexture.get());
            } else {
                DrawCamera(*camera, frame.drawFramebuffer(), width, height, worldBatches, canvases);
            }
        }
        // No screen camera came along to trigger them, but overlays may still show these textures.
        if (!screenDone) drawTextureCanvases();

        // Overlay canvases on top of everything, lowest sorting order first.
        std::vector<const CanvasBatch*> overlays;
        for (const CanvasBatch& batch : canvases)
            if (!batch.worldSpace && !batch.targetTexture) overlays.push_back(&batch);
        // Canvases of equal sorting order keep the order in which they were queued.
        std::stable_sort(overlays.begin(), overlays.end(), [](const CanvasBatch* a, const CanvasBatch* b) {
            return a->sortingOrder < b->sortingOrder;
        });
        // The last camera or texture canvas may have left another framebuffer and viewport bound.
        glBindFramebuffer(GL_FRAMEBUFFER, frame.drawFramebuffer());
        glViewport(0, 0, width, height);
        for (const CanvasBatch* batch : overlays)
            canvasPainter->DrawCanvas(*batch, Mat4(1), Vec2(width, height), stats);

        // Must come before Present, which shows the resolved framebuffer.
        frame.Resolve();
        frame.MarkDrawn();
        // Sorting brings duplicates together for `unique`. A texture drawn by two cameras and one
        // canvas is listed three times but copied back once, after its last draw.
        std::sort(readBacks.begin(), readBacks.end());
        readBacks.erase(std::unique(readBacks.begin(), readBacks.end()), readBacks.end());
        for (Texture* texture : readBacks) resources.ReadBack(*texture);
        // Unbound so that later buffer binds by other code cannot alter the last mesh's vertex
        // array.
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        device.Present(frame.resolvedFramebuffer(), width, height);
    }
};

// The context has to be current before Build makes shaders and buffers. A failed build does not
// throw: the renderer exists but draws nothing.
Renderer::Renderer(GraphicsDevice& device) : impl_(std::make_unique<Impl>(device)) {
    impl_->screenSizeBefore = Camera::ScreenSize();
    device.MakeCurrent();
    impl_->Build();
    Graphics::Clear();
    Graphics::SetDrawing(true);
}

Renderer::~Renderer() {
    Graphics::SetDrawing(false);
    Graphics::Clear();
    Camera::SetScreenSize(impl_->screenSizeBefore);
    // Deleting GL objects needs their context, which may not be the current one by now.
    impl_->device.MakeCurrent();
    if (impl_->instanceBuffer) glDeleteBuffers(1, &impl_->instanceBuffer);
    impl_->resources.ReleaseStream(impl_->shadowParts.stream);
    impl_->resources.ReleaseStream(impl_->sceneParts.stream);
    // Done here and not left to the member's own destructor, after the stream handles inside it
    // have been released and while the context is current.
    impl_.reset();
}

// The queues are taken before the enabled test, so a disabled renderer still consumes them. Both
// lists live until DrawFrame returns, as it keeps pointers into them.
void Renderer::OnDraw() {
    std::vector<WorldBatch> worldBatches = Graphics::TakeWorldBatches();
    std::vector<CanvasBatch> canvases = Graphics::TakeCanvasBatches();
    if (!impl_->enabled) return;
    impl_->DrawFrame(worldBatches, canvases);
}

void Renderer::SetEnabled(bool enabled) {
    impl_->enabled = enabled;
    Graphics::SetDrawing(enabled);
    if (!enabled) Graphics::Clear();
}

bool Renderer::enabled() const {
    return impl_->enabled;
}

// Describes the latest DrawFrame; while the renderer is disabled the numbers stand still.
const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

GraphicsDevice& Renderer::device() {
    return impl_->device;
}

// Returns null until a frame has been drawn. Otherwise the caller gets a new texture with a copy
// of the pixels, rows from the bottom up.
TexturePtr Renderer::ReadPixels() {
    FrameTarget& frame = impl_->frame;
    if (!frame.hasFrame()) return nullptr;
    impl_->device.MakeCurrent();
    auto texture = std::make_shared<Texture>(frame.width(), frame.height(), "Screenshot");
    texture->SetPixels(frame.ReadPixels());
    return texture;
}

bool Renderer::Screenshot(const std::string& path) {
    TexturePtr shot = ReadPixels();
    if (!shot) {
        log::Error("Screenshot '{}': nothing has been drawn yet", path);
        return false;
    }
    // PNG rows run from the top; the frame's from the bottom.
    const int width = shot->width(), height = shot->height();
    // Widened before multiplying, so the pixel count is not worked out in int.
    std::vector<Color32> rows(static_cast<size_t>(width) * height);
    // Copies the rows in reverse: at height 960, row 0 goes to row 959.
    for (int y = 0; y < height; ++y)
        std::copy_n(shot->pixels().begin() + static_cast<ptrdiff_t>(y) * width, width,
                    rows.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
    // Blending may have left any alpha in the frame; the saved picture should be opaque.
    for (Color32& pixel : rows) pixel.a = 255;
    // Four bytes per pixel, so a 540-wide picture has a stride of 2160 bytes. The call returns 0
    // on failure.
    if (!stbi_write_png(path.c_str(), width, height, 4, rows.data(), width * 4)) {
        log::Error("Screenshot '{}' could not be written", path);
        return false;
    }
    return true;
}

}  // namespace engine
