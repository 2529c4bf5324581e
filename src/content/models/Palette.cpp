/*
 * Keeps the paint table in static storage and answers lookups straight from it, using the paint's
 * enum value as the row number.
 */
#include "content/models/Palette.h"

#include <array>

namespace content {

namespace {

// Rows must stand in the same order as the enumerators of `Paint`, because lookup goes by position
// and does not compare the `paint` field. A new paint needs its row at the matching place.
constexpr std::array kSwatches{
    Swatch{Paint::Cream, "Cream", 0xF7E9CC},
    Swatch{Paint::Sand, "Sand", 0xE6CFA2},
    Swatch{Paint::Honey, "Honey", 0xE2A556},
    Swatch{Paint::HoneyDark, "HoneyDark", 0xB27336},
    Swatch{Paint::Cocoa, "Cocoa", 0x7A5038},
    Swatch{Paint::Leaf, "Leaf", 0x72BF58},
    Swatch{Paint::LeafDark, "LeafDark", 0x3F8F4E},
    Swatch{Paint::Lawn, "Lawn", 0xA6D86A},
    Swatch{Paint::Mint, "Mint", 0x9FE0C6},
    Swatch{Paint::Sky, "Sky", 0x82C8F0},
    Swatch{Paint::SkyDark, "SkyDark", 0x4A8FD0},
    Swatch{Paint::Coral, "Coral", 0xFF8A70},
    Swatch{Paint::CoralDark, "CoralDark", 0xD95C49},
    Swatch{Paint::Violet, "Violet", 0xA783E0},
    Swatch{Paint::VioletDark, "VioletDark", 0x7356BD},
    Swatch{Paint::Sunflower, "Sunflower", 0xFFD35C},
    Swatch{Paint::Peach, "Peach", 0xFFCBA4},
    Swatch{Paint::Blush, "Blush", 0xFFA8C5},
    Swatch{Paint::Brick, "Brick", 0xCF6F52},
    Swatch{Paint::Stone, "Stone", 0xD4CABA},
    Swatch{Paint::Slate, "Slate", 0x727C8C},
    Swatch{Paint::Ink, "Ink", 0x3B3544},
    Swatch{Paint::Snow, "Snow", 0xFFFAF2},
    Swatch{Paint::Cash, "Cash", 0x4DFF6E},
};

// `Paint::Honey` has the value 2 and so reads the third row. The index is not checked, so the
// value must be a declared paint.
const Swatch& Find(Paint paint) {
    return kSwatches[static_cast<size_t>(paint)];
}

}  // namespace

std::span<const Swatch> Palette::Swatches() {
    return kSwatches;
}

engine::Color Palette::Color(Paint paint) {
    return engine::Color::Hex(Find(paint).hex);
}

std::string_view Palette::Name(Paint paint) {
    return Find(paint).name;
}

}  // namespace content
