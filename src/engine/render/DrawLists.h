#pragma once
// What the services that draw without meshes hand the renderer each frame: batches of
// world-space triangles (particles, lines, trails) and canvases (the UI). Both are
// plain data, so they can be built and tested with no renderer at all.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
};

// World-space triangles drawn after the opaque scene with one texture and blend mode.
struct WorldBatch {
    TexturePtr texture;  // white when empty
    Shading shading = Shading::Transparent;
    int layer = 0;  // cameras filter by layer
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
};

// One draw of a canvas: a run of indices with one texture, clipped to a rectangle and,
// for soft masks, to the stencil written by the commands with `writesMask`.
struct CanvasCommand {
    TexturePtr texture;  // white when empty
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clip = false;
    Vec4 clipRect{0, 0, 0, 0};  // x, y, width, height in canvas pixels
    // Masks nest: a command that writes a mask increments the stencil inside its shape
    // (where it is not transparent), within its parent's mask at `maskDepth`; a command
    // with `maskDepth` n > 0 draws only where the stencil is n, and one at 0 is unmasked;
    // a command that clears a mask redraws its shape, unseen, to undo that mask's write.
    // Each canvas starts with a clear stencil.
    bool writesMask = false;
    bool clearsMask = false;
    uint8_t maskDepth = 0;
    bool additive = false;
    const Material* material = nullptr;  // for material float effects (dissolve, shine)
};

// A whole canvas for one frame. Positions are canvas pixels, origin bottom-left; an
// overlay canvas covers the screen, a world-space one is placed by `worldMatrix`.
struct CanvasBatch {
    int sortingOrder = 0;
    bool worldSpace = false;
    Mat4 worldMatrix{1};
    Vec2 size{1080, 1920};
    int layer = 5;
    const class Texture* targetTexture = nullptr;  // render texture, or null for the screen
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasCommand> commands;
};

}  // namespace engine
