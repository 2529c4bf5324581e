#pragma once
// The screens' basic sprites, drawn in code: rounded panels and buttons with a darker lip
// under them, plain rounded boxes, a speech bubble's tail, a soft ring, a round knob and a
// soft dot for particles. Each is made once and shared.
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace content {

class ThemeSprites {
  public:
    // A white rounded rectangle with a lip along its bottom, nine-sliced; tint it.
    static engine::SpritePtr Panel();
    // A white rounded rectangle with no lip, nine-sliced with 32-pixel borders. Drawn with
    // Image::pixelsPerUnitMultiplier = 64 / height it is a pill.
    static engine::SpritePtr Rounded();
    // The tail of a speech bubble: a white triangle pointing down with a dark outline on
    // its two lower sides, to sit under the bubble's body.
    static engine::SpritePtr BubbleTail();
    // The end of a title ribbon: a white band notched on its left; mirror it for the right.
    static engine::SpritePtr RibbonEnd();
    // A white disc with a soft edge.
    static engine::SpritePtr Disc();
    // A white ring.
    static engine::SpritePtr Ring();
    // A soft round dot, for particles.
    static engine::TexturePtr SoftDot();
};

}  // namespace content
