#pragma once
// The character of a zombie or a soldier enemy: the shared state machine, plus a flag
// that the first switch to Die raises and nothing lowers, so that a dead zombie no longer
// wanders.
#include "world/states/NPCCharacter.h"

class ZombieStateController : public NPCCharacter {
  public:
    bool isDead = false;

    bool IsDead() const { return isDead; }
    void ChangeState(ObjectState state) override;
};
