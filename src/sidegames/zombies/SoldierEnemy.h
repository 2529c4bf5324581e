#pragma once
// A soldier enemy: a zombie that patrols faster, marches at a run to its point and opens
// fire once there.
#include "sidegames/zombies/Zombie.h"

class SoldierEnemy : public Zombie {
  public:
    static constexpr float kPatrolSpeed = 4;  // metres per second
    static constexpr float kMarchSpeed = 6;

    void MoveAround() override;
    void MoveToHuman(const engine::Vec3& position) override;
};
