#pragma once
// The zombie scenery draws its random numbers from a source of its own, seeded by the
// object that draws them, so that zombies coming and going never shift the draws the inn
// makes from the world's source (which guest comes, who goes to the toilet).
#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/time/Random.h"

class ZombieDice {
  public:
    engine::Random& For(const engine::Object& owner) {
        if (!seeded_) {
            const engine::ObjectId id = owner.Id();
            random_.Seed((static_cast<uint64_t>(id.index) << 32) | id.generation);
            seeded_ = true;
        }
        return random_;
    }

  private:
    engine::Random random_;
    bool seeded_ = false;
};
