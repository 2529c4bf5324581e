#pragma once
// Hops a scene object onto a canvas element (or a point) while shrinking it to a tenth,
// then hands the object to a callback: the last leg of things that fly into a counter.
#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class MoveToCanvasEffect : public engine::Component {
  public:
    static constexpr float kSeconds = 1;  // of game time, for the hop and the shrink
    static constexpr float kJumpPower = 0.1f;
    static constexpr float kEndScale = 0.1f;

    engine::Ref<engine::GameObject> uiTransform;  // the element aimed at last

    // Toward the element's world position on its canvas, at depth 0.
    void Initialize(engine::GameObject& ui, std::function<void(engine::GameObject&)> onComplete);
    // Toward a point; a rigid body on the object or below it is removed first, so that
    // physics does not fight the hop.
    void Initialize(const engine::Vec3& pos, std::function<void(engine::GameObject&)> onComplete);

  private:
    void HopTo(const engine::Vec3& target, std::function<void(engine::GameObject&)> onComplete);
    engine::Routine Hop(engine::Vec3 from, engine::Vec3 to, engine::Vec3 fromScale,
                        std::function<void(engine::GameObject&)> onComplete);
    engine::RoutineHandle hop_;
};
