#pragma once
// The first scene's loading bar: it fills in `duration` seconds, then loads the game scene
// beside it, lets the game scene activate once loading reaches 0.9, and unloads the
// loading scene twice `duration` after the game scene is ready.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

class LoadingPresenter : public engine::Component {
  public:
    engine::Ref<engine::Image> loadingProgress;  // its fill amount is the bar
    engine::Ref<engine::GameObject> icon;        // moves along with the bar
    float duration = 2;                          // seconds

    void Awake() override;

  private:
    engine::Routine Load();
};
