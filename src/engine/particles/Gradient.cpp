/*
 * Keeps colour keys sorted by time as they are added, so evaluation can binary-search for the two
 * keys around a position and blend between them.
 */
#include "engine/particles/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<GradientKey> keys) {
    for (const GradientKey& key : keys) AddKey(key.time, key.color);
}

void Gradient::AddKey(float time, const Color& color) {
    // Equal times go after existing keys, so two inner keys at 0.5 make a hard step.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const GradientKey& key) { return t < key.time; });
    keys_.insert(at, {time, color});
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return {};
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // The returns above leave front < time < back, so `next` is neither the first key nor end().
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const GradientKey& key) { return t < key.time; });
    const GradientKey& b = *next;
    const GradientKey& a = *(next - 1);
    const float span = b.time - a.time;
    return Lerp(a.color, b.color, span > 0 ? (time - a.time) / span : 1.0f);
}

}  // namespace engine
