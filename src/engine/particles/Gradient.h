#pragma once
// A colour that changes along a 0..1 position (a particle's life, a line's length): keys
// of colour and alpha blended linearly, holding the end keys beyond them.
//
//   Gradient fade{{0, Color::Hex(0xFFE08A)}, {1, Color::Hex(0xFF8A5C, 0)}};
#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct GradientKey {
    float time = 0;  // 0..1
    Color color;
};

class Gradient {
  public:
    // White throughout.
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);
    static Gradient Constant(const Color& color) { return Gradient{{0, color}}; }

    void AddKey(float time, const Color& color);
    const std::vector<GradientKey>& keys() const { return keys_; }
    Color Evaluate(float time) const;

  private:
    std::vector<GradientKey> keys_;
};

}  // namespace engine
