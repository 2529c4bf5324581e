#pragma once
// Turns the graphics of one canvas, given in draw order, into as few draw commands as the
// picture allows. A graphic may be drawn earlier than its place in the order, to join a
// draw with the same texture and state, when it overlaps nothing drawn in between with
// other state; stencil writes and clears stay where they are and nothing moves across them.
#include <vector>

#include "engine/render/DrawLists.h"
#include "engine/ui/Rect.h"

namespace engine {

// Everything that must match for two graphics to share one draw.
struct CanvasDrawState {
    TexturePtr texture;
    const Material* material = nullptr;
    bool clip = false;
    Rect clipRect;
    uint8_t maskDepth = 0;
    bool writesMask = false;
    bool clearsMask = false;
    bool writesColor = true;
    float alphaCutoff = 0;
    bool additive = false;

    bool SameDraw(const CanvasDrawState& o) const {
        return texture == o.texture && material == o.material && clip == o.clip &&
               (!clip || clipRect == o.clipRect) && maskDepth == o.maskDepth && writesMask == o.writesMask &&
               clearsMask == o.clearsMask && writesColor == o.writesColor && alphaCutoff == o.alphaCutoff &&
               additive == o.additive;
    }
    bool stencilOp() const { return writesMask || clearsMask; }
};

class CanvasBatcher {
  public:
    // One graphic: vertices already in canvas pixels, indices relative to them.
    void Add(const CanvasDrawState& state, const std::vector<BatchVertex>& vertices,
             const std::vector<uint32_t>& indices);
    // Writes vertices, indices and commands into `batch` and starts over.
    void Finish(CanvasBatch& batch);
    size_t itemCount() const { return items_.size(); }

  private:
    struct Item {
        CanvasDrawState state;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        Rect bounds;
        int depth = 0;
        int stateGroup = 0;
    };
    void FlushSegment(size_t begin, size_t end, CanvasBatch& batch);
    void Emit(const Item& item, CanvasBatch& batch);

    std::vector<Item> items_;
    std::vector<BatchVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
