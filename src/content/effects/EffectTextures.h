#pragma once
// The small white pictures particles are drawn with, painted in code from distance
// fields so their edges stay soft: a soft dot, a star, a heart, a letter Z, a spark and
// a bill. Particles tint them. Each is made once per world and shared.
#include "engine/render/Texture.h"

namespace content {

enum class EffectTexture { Square, SoftDot, Star, Heart, Z, Spark, Bill };

class EffectTextures {
  public:
    // Pixels per side of every texture.
    static constexpr int kSize = 64;

    // Null for Square: particles are then plain white quads.
    static engine::TexturePtr Get(EffectTexture texture);
};

}  // namespace content
