#pragma once
// Steps every active ParticleSystem after late update (so emitters moved by late update
// are seen where they end up), and at draw time, only while Graphics::IsDrawing(), hands
// the particle and line batches to the renderer. Add it to the world at start-up:
// `world.AddService<ParticleService>()`.
#include <cstddef>

#include "engine/scene/Service.h"

namespace engine {

class ParticleService : public Service {
  public:
    void OnLateUpdate() override;
    void OnDraw() override;

    // Batches built since the service was made: particles and lines.
    size_t batchesBuilt() const { return batchesBuilt_; }

    // Logs one error per world when the live world has no ParticleService.
    static void Require();

  private:
    size_t batchesBuilt_ = 0;
};

}  // namespace engine
