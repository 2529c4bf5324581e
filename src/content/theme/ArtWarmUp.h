#pragma once
// Art that is painted in code on first use (the jigsaw cards, say), painted ahead instead:
// one job a frame from the scene's start, behind the loading screen, so that the dialog
// that shows it first does not stall opening. Done, it switches itself off.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace content {

class ArtWarmUp : public engine::Component {
  public:
    std::vector<std::function<void()>> jobs;

    void Update() override;
    size_t done() const { return next_; }

  private:
    size_t next_ = 0;
};

// The game scene's warm-up: the jigsaw's cards and piece masks, the screens' icons and the
// cast's portraits (drawn by the portrait studio as frames are drawn).
ArtWarmUp& BuildArtWarmUp(engine::Scene& scene);

}  // namespace content
