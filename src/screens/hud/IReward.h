#pragma once
// One way to grant a currency: add the amount to the right save record, then play the
// fly-to-counter effect, whose icons make the HUD counter roll when the first one lands.
// `Reward` does not tell the counter itself, so a grant whose effect is not played leaves
// the counter showing the old value until its topic is sent next.
#include <any>

#include "engine/base/Math.h"

class IReward {
  public:
    virtual ~IReward() = default;
    // Adds a boxed int amount (a negative one spends; balances never go below 0). False,
    // with nothing granted, when the grant fails.
    virtual bool Reward(const std::any& reward) = 0;
    // `amount` sizes the effect (the number of flying icons), apart from the granted amount;
    // the position is in screen pixels.
    virtual void ShowEffect(int amount, engine::Vec3 startPosition) = 0;
};
