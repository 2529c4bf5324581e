/*
 * Holds the batches of the current frame in two lists, which accept submissions only while drawing
 * is switched on.
 */
#include "engine/render/Graphics.h"

#include <utility>

namespace engine {
namespace {
std::vector<WorldBatch> worldBatches;
std::vector<CanvasBatch> canvasBatches;
bool drawing = false;
}  // namespace

void Graphics::Submit(WorldBatch batch) {
    if (drawing) worldBatches.push_back(std::move(batch));
}
void Graphics::Submit(CanvasBatch batch) {
    if (drawing) canvasBatches.push_back(std::move(batch));
}
std::vector<WorldBatch> Graphics::TakeWorldBatches() {
    // The exchange leaves an empty list behind, so a batch is taken once and the next frame starts
    // afresh.
    return std::exchange(worldBatches, {});
}
std::vector<CanvasBatch> Graphics::TakeCanvasBatches() {
    return std::exchange(canvasBatches, {});
}
void Graphics::Clear() {
    worldBatches.clear();
    canvasBatches.clear();
}
bool Graphics::IsDrawing() {
    return drawing;
}
void Graphics::SetDrawing(bool value) {
    drawing = value;
}

}  // namespace engine
