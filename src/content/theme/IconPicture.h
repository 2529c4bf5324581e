#pragma once
// A flat icon: shapes filled with paints from the palette, back to front, with one dark
// outline around the silhouette of the outlined ones. Rasterised with anti-aliasing from
// the shapes' distances into a square RGBA texture, transparent around the picture.
#include <memory>
#include <string>
#include <vector>

#include "content/models/Palette.h"
#include "content/theme/IconShape.h"
#include "engine/render/Texture.h"

namespace content {

struct IconLayer {
    IconShape shape;
    Paint paint;
    bool outlined = true;  // part of the silhouette the outline runs round
    float alpha = 1;
};

class IconPicture {
  public:
    // Outline width in units of the square's side.
    static constexpr float kOutline = 0.05f;

    explicit IconPicture(std::vector<IconLayer> layers) : layers_(std::move(layers)) {}

    // A `size` x `size` texture; row 0 is the bottom row.
    engine::TexturePtr Rasterise(const std::string& name, int size) const;

  private:
    std::vector<IconLayer> layers_;
};

}  // namespace content
