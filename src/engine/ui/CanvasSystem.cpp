/*
 * Lays out the canvases at the end of a frame and, while drawing is on, collects those that draw
 * their own batch, sorts them and hands each batch that has commands to Graphics.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasSystem::OnEndOfFrame() {
    Canvas::ForceUpdateCanvases();
}

void CanvasSystem::OnDraw() {
    if (Graphics::IsDrawing()) SubmitAll();
}

size_t CanvasSystem::SubmitAll() {
    World* world = World::Current();
    if (!world) return 0;
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->drawsOwnBatch()) canvases.push_back(canvas);
    // Batches are submitted in this order, lowest sortingOrder first; equal ones keep the order in
    // which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    size_t submitted = 0;
    for (Canvas* canvas : canvases) {
        CanvasBatch batch = canvas->BuildBatch();
        if (batch.commands.empty()) continue;
        Graphics::Submit(std::move(batch));
        ++submitted;
    }
    return submitted;
}

}  // namespace engine
