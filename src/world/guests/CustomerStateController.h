#pragma once
// A guest's character: the NPC state machine with the guest on the same object.
#include "engine/scene/Ref.h"
#include "world/states/NPCCharacter.h"

class Customer;

class CustomerStateController : public NPCCharacter {
  public:
    float walk = 2.0f;  // agent speeds set by the clips' "walk" and "injuredWalk" events
    float injuredWalk = 0.2f;
    engine::Ref<Customer> customer;

    void Init(const std::any& data) override;
};
