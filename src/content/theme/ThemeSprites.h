#pragma once
// The screens' basic sprites, drawn in code: rounded panels and buttons with a darker lip
// under them, a soft ring, a round knob and a soft dot for particles. Each is made once
// and shared.
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace content {

class ThemeSprites {
  public:
    // A white rounded rectangle with a lip along its bottom, nine-sliced; tint it.
    static engine::SpritePtr Panel();
    // A white disc with a soft edge.
    static engine::SpritePtr Disc();
    // A white ring.
    static engine::SpritePtr Ring();
    // A soft round dot, for particles.
    static engine::TexturePtr SoftDot();
};

}  // namespace content
