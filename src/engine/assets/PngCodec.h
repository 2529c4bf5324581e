#pragma once
// PNG files to readable textures and back, for assets on disk, tools and screenshots.
// Textures keep row 0 at the bottom; PNG rows run from the top, so both directions flip.
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Null when the bytes are not an image (or one larger than kMaxPngSide on a side).
TexturePtr DecodePng(std::string_view bytes, std::string name = {});
// The PNG file of the texture's pixels; empty on failure.
std::string EncodePng(const Texture& texture);

inline constexpr int kMaxPngSide = 8192;

}  // namespace engine
