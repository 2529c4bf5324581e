#pragma once
// The one palette every model is painted from: warm, sunny and soft. No paint is pure black
// or pure white, so lighting always has room to work; cash is the brightest green of all.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/Math.h"

namespace content {

enum class Paint : uint8_t {
    Cream,       // walls
    Sand,        // wall caps, joints, paths
    Honey,       // wood
    HoneyDark,   // the darker lip of wood and of buttons
    Cocoa,       // dark wood, trunks, hair
    Leaf,        // foliage
    LeafDark,    // foliage in shade
    Lawn,        // grass
    Mint,        // soft cool accent
    Sky,         // sky blue
    SkyDark,     // the darker lip of blue
    Coral,       // warm accent
    CoralDark,   // the darker lip of coral
    Violet,      // cool accent
    VioletDark,  // the darker lip of violet
    Sunflower,   // yellow: stars, lamps
    Peach,       // skin
    Blush,       // pink: cheeks, flowers
    Brick,       // roofs, pots
    Stone,       // paving
    Slate,       // road
    Ink,         // eyes and outlines
    Snow,        // pad outlines, eye whites
    Cash,        // money
};

struct Swatch {
    Paint paint;
    std::string_view name;
    uint32_t hex;  // 0xRRGGBB
};

class Palette {
  public:
    // Every paint in declaration order.
    static std::span<const Swatch> Swatches();
    static engine::Color Color(Paint paint);
    static std::string_view Name(Paint paint);
};

}  // namespace content
