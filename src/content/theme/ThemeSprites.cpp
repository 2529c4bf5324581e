/*
 * Computes small white or grey textures pixel by pixel and wraps them as sprites for callers to
 * tint. Most shapes are a signed distance turned into alpha; the bubble tail and ribbon end are
 * polygons that IconPicture rasterises, and the soft dot is a radial falloff. Each function keeps
 * its result in a function-local static, so the picture is drawn on the first call and later calls
 * return the same object: changing a returned sprite changes it for everyone who uses it.
 */
#include "content/theme/ThemeSprites.h"

#include <algorithm>
#include <cmath>

#include "content/theme/IconPicture.h"

namespace content {
namespace {

constexpr int kPanelSize = 96;
constexpr float kPanelRadius = 28;
constexpr float kLip = 10;  // pixels of darker edge along the bottom

// Clamping comes before the casts because converting a float that does not fit in uint8_t is
// undefined. The casts truncate, so 0.72 becomes 183.
engine::Color32 Shade(float value, float alpha) {
    const auto v = static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
    return {v, v, v, static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255)};
}

// Distance from a point to a rounded rectangle's edge (negative inside).
float RoundedRectDistance(float x, float y, float width, float height, float radius) {
    // For a 96 by 96 box of radius 28, the centre gives q = (-20, -20) and a distance of -48,
    // while the middle of the bottom edge gives q = (-20, 28) and 0.
    const float qx = std::abs(x - width / 2) - (width / 2 - radius);
    const float qy = std::abs(y - height / 2) - (height / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The sprite covers the whole texture, with the same slice border on its four sides; a border of 0
// leaves nothing to slice.
engine::SpritePtr MakeSprite(engine::TexturePtr texture, float border) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name();
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->border = {border, border, border, border};
    return sprite;
}

}  // namespace

engine::SpritePtr ThemeSprites::Panel() {
    static engine::SpritePtr sprite = [] {
        auto texture = std::make_shared<engine::Texture>(kPanelSize, kPanelSize, "UI/Theme/Panel");
        for (int y = 0; y < kPanelSize; ++y)
            for (int x = 0; x < kPanelSize; ++x) {
                const float d = RoundedRectDistance(x + 0.5f, y + 0.5f, kPanelSize, kPanelSize, kPanelRadius);
                // A one-pixel ramp smooths the edge: a pixel centred on it gets alpha 0.5, and one
                // half a pixel inside is already opaque.
                const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
                // The lip: the bottom band reads darker, like the thick edge of a toy button.
                const float top = RoundedRectDistance(x + 0.5f, y + 0.5f - kLip, kPanelSize,
                                                      kPanelSize - kLip, kPanelRadius);
                // The face is a second rounded box that starts kLip rows up, so rows near y = 0
                // fall outside it and keep the 0.72 grey.
                const float face = std::clamp(0.5f - top, 0.0f, 1.0f);
                texture->SetPixel(x, y, Shade(0.72f + 0.28f * face, alpha));
            }
        texture->Apply();
        // The border must be at least the corner radius, or slicing would stretch part of the
        // curve.
        return MakeSprite(texture, kPanelRadius + 4);
    }();
    return sprite;
}

engine::SpritePtr ThemeSprites::Rounded() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 96;
        constexpr float border = 32;
        auto texture = std::make_shared<engine::Texture>(size, size, "UI/Theme/Rounded");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // A radius of 31 keeps the whole curve inside the 32-pixel border.
                const float d = RoundedRectDistance(x + 0.5f, y + 0.5f, size, size, border - 1);
                texture->SetPixel(x, y, Shade(1, std::clamp(0.5f - d, 0.0f, 1.0f)));
            }
        texture->Apply();
        return MakeSprite(texture, border);
    }();
    return sprite;
}

engine::SpritePtr ThemeSprites::BubbleTail() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 64;
        // The top runs past the square so that its outline is cut off: the body covers it.
        const IconPicture tail(
            {{IconShape::Polygon({{0.08f, 1.2f}, {0.92f, 1.2f}, {0.5f, 0.1f}}, 0.03f), Paint::Snow}});
        auto texture = tail.Rasterise("UI/Theme/BubbleTail", size);
        return MakeSprite(texture, 0);
    }();
    return sprite;
}

engine::SpritePtr ThemeSprites::RibbonEnd() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 64;
        const IconPicture end(
            {{IconShape::Polygon(
                  {{0.02f, 0.98f}, {0.98f, 0.98f}, {0.98f, 0.02f}, {0.02f, 0.02f}, {0.3f, 0.5f}}, 0.01f),
              Paint::Snow, false}});
        return MakeSprite(end.Rasterise("UI/Theme/RibbonEnd", size), 0);
    }();
    return sprite;
}

engine::SpritePtr ThemeSprites::Disc() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 128;
        auto texture = std::make_shared<engine::Texture>(size, size, "UI/Theme/Disc");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The radius is 62 in a 128-pixel square, which leaves two clear pixels so the
                // soft edge is not cut off.
                const float d =
                    std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) - (size / 2.0f - 2);
                texture->SetPixel(x, y, Shade(1, std::clamp(0.5f - d, 0.0f, 1.0f)));
            }
        texture->Apply();
        return MakeSprite(texture, 0);
    }();
    return sprite;
}

engine::SpritePtr ThemeSprites::Ring() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 192;
        constexpr float width = 14;
        auto texture = std::make_shared<engine::Texture>(size, size, "UI/Theme/Ring");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float r = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
                // The band's middle runs at radius 87, so the ring spans 80 to 94 of the 96
                // available.
                const float d = std::abs(r - (size / 2.0f - width / 2 - 2)) - width / 2;
                texture->SetPixel(x, y, Shade(1, std::clamp(0.5f - d, 0.0f, 1.0f)));
            }
        texture->Apply();
        return MakeSprite(texture, 0);
    }();
    return sprite;
}

engine::TexturePtr ThemeSprites::SoftDot() {
    static engine::TexturePtr texture = [] {
        constexpr int size = 64;
        auto made = std::make_shared<engine::Texture>(size, size, "Effects/SoftDot");
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float r = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
                const float a = std::clamp(1 - r, 0.0f, 1.0f);
                // Squaring makes the dot fade faster than linearly: halfway out, alpha is 0.25.
                // The corners lie beyond r = 1 and are clamped to zero.
                made->SetPixel(x, y, Shade(1, a * a));
            }
        made->Apply();
        return made;
    }();
    return texture;
}

}  // namespace content
