#pragma once
// A cinematic move of the object it sits on (a camera): out to a set pose and back again.
// Moves count scaled game time.
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CameraCinematic : public engine::Component {
  public:
    float duration = 1;        // seconds of each move
    engine::Vec3 position{0};  // x and y are where to go; z is how far to pull back
    engine::Vec3 rotation{0};  // euler degrees to turn to

    void Start() override;
    // Goes to (position.x, position.y, z - position.z) turned to `rotation`.
    void StartEffect();
    // Moves to the current position minus `newPos` over `time` seconds.
    void MoveCamera(engine::Vec3 newPos, float time);
    // Turns and moves back to where StartEffect began, then runs `action`.
    void EndEffect(std::function<void()> action);

  private:
    engine::Vec3 originPosition{0};
    engine::Vec3 originRotation{0};
    engine::Tween move_, turn_;
};
