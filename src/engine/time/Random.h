#pragma once
// A seeded random source. The world holds one for the simulation and one for drawing,
// so that taking a screenshot never changes what happens next.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Real number in [min, max].
    float Range(float min, float max);
    float Value01() { return Range(0.0f, 1.0f); }
    uint64_t Next() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace engine
