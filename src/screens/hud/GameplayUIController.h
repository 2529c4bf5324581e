#pragma once
// Hides and shows the HUD while full-screen sequences run (the room choice, battles, the
// egg stage), and plays the cutscene overlay after a battle.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenAnimation.h"

class GameplayUIController : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> gameplayUI;
    engine::Ref<engine::GameObject> hideCurrency;  // the currency bar
    engine::Ref<engine::TweenAnimation> cutsceneAnimation;

    void ShowGameplayUI(bool isShow);
    // Also the currency bar.
    void HideAllGameplayUI(bool isShow);
    void ShowCutscene();
};
