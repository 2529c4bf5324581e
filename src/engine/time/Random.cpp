/*
 * Draws whole and real numbers from the seeded engine; an empty range returns min without a draw,
 * so the sequence does not advance.
 */
#include "engine/time/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits first, because the span can exceed an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Keeps 53 bits, which a double holds exactly; dividing by 2^53 - 1 lets the result reach 1.
    const double unit = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace engine
