/*
 * Paints an icon pixel by pixel. Each shape gives a signed distance at the pixel's centre, which
 * becomes a coverage; Over then blends the ink outline first and the layers on top in list order,
 * and the premultiplied result is turned back into straight colour for the texture.
 */
#include "content/theme/IconPicture.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// Source over destination, with a straight colour and its coverage.
void Over(Rgba& into, engine::Color color, float coverage) {
    // Half coverage of an opaque colour over an empty pixel gives alpha 0.5 and halved channels.
    const float a = color.a * coverage;
    into.r = color.r * a + into.r * (1 - a);
    into.g = color.g * a + into.g * (1 - a);
    into.b = color.b * a + into.b * (1 - a);
    into.a = a + into.a * (1 - a);
}

uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

engine::TexturePtr IconPicture::Rasterise(const std::string& name, int size) const {
    auto texture = std::make_shared<engine::Texture>(size, size, name);
    // One pixel's side in the unit square. The ramp below gives 1 from half a pixel inside the
    // edge, 0.5 on it and 0 from half a pixel outside.
    const float pixel = 1.0f / static_cast<float>(size);
    // Coverage of a pixel by a shape, from the distance at its centre: a one-pixel ramp.
    const auto coverage = [pixel](float distance) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); };
    const engine::Color ink = Palette::Color(Paint::Ink);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const engine::Vec2 p{(static_cast<float>(x) + 0.5f) * pixel,
                                 (static_cast<float>(y) + 0.5f) * pixel};
            // Starts far away, so an icon with no outlined layer gets no ink at all.
            float silhouette = 1e9f;
            for (const IconLayer& layer : layers_)
                if (layer.outlined) silhouette = std::min(silhouette, layer.shape(p));
            Rgba colour;
            // Taking kOutline off the distance pushes the edge outwards, 6.4 pixels at size 128.
            // The ink also fills the inside, where the layers then cover it and a translucent one
            // lets it show through.
            Over(colour, ink, coverage(silhouette - kOutline));
            for (const IconLayer& layer : layers_)
                Over(colour, Palette::Color(layer.paint).WithAlpha(layer.alpha), coverage(layer.shape(p)));
            const float a = colour.a;
            // Testing alpha first avoids dividing by zero on pixels nothing touched.
            texture->SetPixel(x, y,
                              a <= 0 ? engine::Color32{255, 255, 255, 0}
                                     : engine::Color32{Byte(colour.r / a), Byte(colour.g / a),
                                                       Byte(colour.b / a), Byte(a)});
        }
    texture->Apply();
    return texture;
}

}  // namespace content
