/*
 * Loads textures, wraps them in sprites, maps piece numbers to frames and cuts a piece's picture
 * out of the card. CardPixels holds the card as floats, and its GetPixel turns them back into
 * bytes. CutPiece flood-fills the mask from its centre and fetches card colours through GetPixel,
 * shifted by the offset that CardOffset computes for the cell.
 */
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Resources.h"
#include "sidegames/puzzle/MiniGameJigsawConfig.h"

namespace MiniGameJigsaw::Scripts {
namespace {

using Config = MiniGameJigsawConfig;

uint8_t ToByte(float channel) {
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::TexturePtr MiniGameJigsawSpriteUtils::LoadTexture(const std::string& resourcePath) {
    return engine::Resources::Load<engine::Texture>(resourcePath);
}

engine::SpritePtr MiniGameJigsawSpriteUtils::CreateSpriteFromTexture2D(const engine::TexturePtr& texture,
                                                                       int x, int y, int w, int h,
                                                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name();
    sprite->texture = texture;
    sprite->rect = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                    static_cast<float>(h)};
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = {0, 0};
    return sprite;
}

engine::SpritePtr MiniGameJigsawSpriteUtils::WholeSprite(const engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    return CreateSpriteFromTexture2D(texture, 0, 0, texture->width(), texture->height(), 1);
}

int MiniGameJigsawSpriteUtils::ConvertIdImage9(int id) {
    // Piece numbers climb each column from the bottom while frames run along rows from the top:
    // number 1, bottom left, is frame 7, and number 6, top of the middle column, is frame 2.
    static constexpr std::array<int, Config::Pieces> kFrames{7, 4, 1, 8, 5, 2, 9, 6, 3};
    if (id < 1 || id > Config::Pieces) return 1;
    return kFrames[static_cast<size_t>(id - 1)];
}

PixelPoint MiniGameJigsawSpriteUtils::CardOffset(int vx, int vy) {
    // Halving converts board units to card pixels. A positive padding makes the margin negative,
    // so pieces at the left and bottom edges also sample outside the card, where GetPixel returns
    // transparent.
    const int margin = -(static_cast<int>(Config::Padding) / 2);
    return {(vx * Config::SpaceX) / 2 + margin, (vy * Config::SpaceY) / 2 + margin};
}

CardPixels CardPixels::FromTexture(const engine::Texture& texture) {
    CardPixels card;
    card.width = texture.width();
    card.height = texture.height();
    card.pixels.reserve(texture.pixels().size());
    for (const engine::Color32& c : texture.pixels())
        card.pixels.push_back({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
    return card;
}

engine::Color32 CardPixels::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
    // Catches a pixel store shorter than width * height, which the coordinate test cannot see.
    if (index >= pixels.size()) return {0, 0, 0, 0};
    const engine::Color& c = pixels[index];
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

std::vector<engine::Color32> CutPiece(const engine::Texture& mask, const CardPixels& card, PixelPoint offset,
                                      std::vector<PixelPoint>& stack) {
    const int w = mask.width();
    const int h = mask.height();
    std::vector<engine::Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h), {0, 0, 0, 0});
    if (w <= 0 || h <= 0) return out;
    std::vector<bool> visited(out.size(), false);
    const std::vector<engine::Color32>& maskPixels = mask.pixels();
    auto at = [w](int x, int y) {
        return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(w);
    };
    auto fromCard = [&](int x, int y) { return card.GetPixel(x + offset.x, y + offset.y); };
    // One step of the fill: a pixel of the mask joins when it is opaque enough.
    auto copyPixel = [&](int x, int y) {
        // Alpha 12 gives 0.047 and stays outside; 13 gives 0.051 and joins. Only 255 takes the
        // card's colour, so 13 to 254 form the outline.
        const double alpha = maskPixels[at(x, y)].a / 255.0;
        if (alpha < MiniGameJigsawSpriteUtils::kAlphaThreshold) return;
        stack.push_back({x, y});
        // Marked when pushed, not when popped, so no pixel enters the stack twice and the fill
        // ends.
        visited[at(x, y)] = true;
        out[at(x, y)] = alpha < 1.0 ? MiniGameJigsawSpriteUtils::kOutline : fromCard(x, y);
    };

    stack.clear();
    // The centre is pushed without an alpha test, so the fill starts even where the mask is
    // transparent there.
    stack.push_back({w / 2, h / 2});
    while (!stack.empty()) {
        const PixelPoint p = stack.back();
        stack.pop_back();
        // True only for the centre, as other pixels were marked and painted by copyPixel before
        // they were popped.
        if (!visited[at(p.x, p.y)]) {
            visited[at(p.x, p.y)] = true;
            out[at(p.x, p.y)] = fromCard(p.x, p.y);
        }
        if (p.x + 1 < w && !visited[at(p.x + 1, p.y)]) copyPixel(p.x + 1, p.y);
        if (p.x - 1 > 0 && !visited[at(p.x - 1, p.y)]) copyPixel(p.x - 1, p.y);
        if (p.y + 1 < h && !visited[at(p.x, p.y + 1)]) copyPixel(p.x, p.y + 1);
        if (p.y - 1 > 0 && !visited[at(p.x, p.y - 1)]) copyPixel(p.x, p.y - 1);
    }
    return out;
}

}  // namespace MiniGameJigsaw::Scripts
