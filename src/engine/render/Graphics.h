#pragma once
// Where services that draw without meshes hand in their batches for the current frame.
// The renderer takes them when it draws; without a renderer they are dropped each frame,
// so the simulation behaves the same with or without drawing.
#include <vector>

#include "engine/render/DrawLists.h"

namespace engine {

class Graphics {
  public:
    static void Submit(WorldBatch batch);
    static void Submit(CanvasBatch batch);
    // The renderer takes what was submitted since the last call.
    static std::vector<WorldBatch> TakeWorldBatches();
    static std::vector<CanvasBatch> TakeCanvasBatches();
    // Drops everything submitted; the world does this at the end of a frame with no renderer.
    static void Clear();
    // Whether anything draws this frame; services may skip building batches when not.
    static bool IsDrawing();
    static void SetDrawing(bool value);
};

}  // namespace engine
