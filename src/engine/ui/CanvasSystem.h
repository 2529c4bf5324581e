#pragma once
// The service that keeps every canvas laid out and drawn: after each frame's destruction
// it lays out all canvases (so positions read by game code and the raycasts of the next
// frame's input match what is shown), and while Graphics::IsDrawing() it submits one
// CanvasBatch per canvas that draws its own, in sorting order.
#include "engine/scene/Service.h"

namespace engine {

class CanvasSystem : public Service {
  public:
    void OnEndOfFrame() override;
    void OnDraw() override;

    // Builds and submits the batches now, whatever IsDrawing says; returns how many.
    static size_t SubmitAll();
};

}  // namespace engine
