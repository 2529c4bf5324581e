#pragma once
// A button in the world: a press on its collider plays its object's tween animations
// forward, runs its click, and after `delayTime` seconds of game time plays them back.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenAnimation.h"

namespace Base::UI {

class WorldButton : public engine::Component {
  public:
    float delayTime = 0.05f;
    std::function<void()>& OnClick() { return onClick; }

    void Start() override;
    void Update() override;
    // What a press does, also for callers that press it in code.
    void Press();

  private:
    std::vector<engine::Ref<engine::TweenAnimation>> _animations;
    std::function<void()> onClick;
    engine::Routine PlayPress();
};

}  // namespace Base::UI
