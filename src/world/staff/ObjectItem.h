#pragma once
// A carried thing that trails its follower on the ground plane (the player's cart): each
// physics step x and z move toward the follower's by followSpeed x the step (scaled time).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ObjectItem : public engine::Component {
  public:
    float followSpeed = 10;  // share of the way per second
    engine::Ref<engine::GameObject> follower;
    bool isFollowStart = false;
    float stack = 0;

    void UpdateCubePosition(engine::Transform* newFollower, bool isFollow);
    void FixedUpdate() override;
};
