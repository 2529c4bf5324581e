#pragma once
// Image helpers of the jigsaw: textures and sprites by address, the frame number of a
// piece, and the cut that gives a piece its picture.
//
// Cards and masks are addressed "Assets/MiniGameJigsaw/Images/Card/<collection id>.png"
// and "Assets/MiniGameJigsaw/Images/frame_jigsaw/<frame>.png". Frames are numbered 1 to 9
// in reading order from the top-left cell; pieces count k = 3 * column + row from the
// bottom-left cell, so piece k has frame ConvertIdImage9(k + 1).
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace MiniGameJigsaw::Scripts {

struct PixelPoint {
    int x = 0;
    int y = 0;
};

class MiniGameJigsawSpriteUtils {
  public:
    static constexpr const char* kCardFolder = "Assets/MiniGameJigsaw/Images/Card/";
    static constexpr const char* kFrameFolder = "Assets/MiniGameJigsaw/Images/frame_jigsaw/";
    static constexpr const char* kCustomerFolder = "Assets/MiniGameJigsaw/Images/customer/";
    static constexpr double kAlphaThreshold = 0.05;  // a mask pixel below it is outside
    static constexpr engine::Color32 kOutline{75, 96, 136, 255};

    static std::string CardPath(const std::string& collectionId) {
        return kCardFolder + collectionId + ".png";
    }
    static std::string FramePath(int frame) { return kFrameFolder + std::to_string(frame) + ".png"; }

    // The texture at the address; null (logged) when there is none.
    static engine::TexturePtr LoadTexture(const std::string& resourcePath);
    // A sprite of the rectangle, pivot (0, 0).
    static engine::SpritePtr CreateSpriteFromTexture2D(const engine::TexturePtr& texture, int x, int y, int w,
                                                       int h, float pixelsPerUnit);
    // A sprite of the whole texture, pivot (0, 0), 1 pixel per unit; null without a texture.
    static engine::SpritePtr WholeSprite(const engine::TexturePtr& texture);
    // Frame number of the 1-based piece number; 1 outside 1..9.
    static int ConvertIdImage9(int id);
    // Where a piece of cell (vx, vy) samples the card: mask pixel (x, y) shows card pixel
    // (x + offset.x, y + offset.y).
    static PixelPoint CardOffset(int vx, int vy);
};

// The card's pixels as the pieces read them: colours with float channels, rows from the
// bottom, index x + y * width.
struct CardPixels {
    std::vector<engine::Color> pixels;
    int width = 0;
    int height = 0;

    static CardPixels FromTexture(const engine::Texture& texture);
    // The pixel at (x, y) in 8 bits a channel (rounded to nearest, halves to even); fully
    // transparent outside the card, so a mask larger than its cell's share of the card
    // never reads past the pixels.
    engine::Color32 GetPixel(int x, int y) const;
};

// Cuts a piece's picture from the card: every mask pixel 4-connected to the centre through
// pixels of alpha >= 0.05 is painted, opaque ones from the card (shifted by `offset`) and
// semi-transparent ones in the outline colour; the rest stays transparent. The centre is
// always painted from the card. `stack` is work space, reused between cuts.
std::vector<engine::Color32> CutPiece(const engine::Texture& mask, const CardPixels& card, PixelPoint offset,
                                      std::vector<PixelPoint>& stack);

}  // namespace MiniGameJigsaw::Scripts
