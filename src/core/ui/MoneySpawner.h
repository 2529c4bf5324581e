#pragma once
// Bursts a handful of bills out of one spot before its first frame: each is thrown up,
// spun at random, and pulled down (on top of gravity) until it reaches the floor height
// of `fallPosition`.
#include "engine/base/Math.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

class MoneySpawner : public engine::Component {
  public:
    const engine::Blueprint* moneyBlueprint = nullptr;  // a bill with a rigid body
    int numberOfMoney = 5;
    float jumpForce = 5;        // upward impulse, newton seconds
    float rotationSpeed = 100;  // scale of the random spin, radians per second
    float fallSpeed = 2;        // units per second of game time
    engine::Vec3 fallPosition{0};

    void Start() override;

  private:
    engine::Routine Fall(engine::Ref<engine::GameObject> bill);
};
