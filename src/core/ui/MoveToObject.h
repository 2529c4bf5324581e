#pragma once
// Trails a target: after every frame it closes a share of the gap to the target plus the
// offset it had when the target was set (four times the gap per second, so it eases in),
// facing the way it moves. Without a target it stays where it is.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MoveToObject : public engine::Component {
  public:
    static constexpr float kFollowRate = 4;  // of the gap, per second of game time

    engine::Ref<engine::GameObject> objFollow;
    engine::Vec3 _followOffset{1, 1, 1};

    // Follows `obj` from here on, keeping today's offset from it.
    void SetObjectFollow(engine::GameObject& obj);
    void LateUpdate() override;
};
