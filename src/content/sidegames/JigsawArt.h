#pragma once
// The jigsaw's pictures, made in code and registered by address:
// - the card of each collection, "Assets/MiniGameJigsaw/Images/Card/<id>.png": the
//   collection's guest painted flat over a sunburst, 400 pixels square;
// - the nine frame masks, "Assets/MiniGameJigsaw/Images/frame_jigsaw/<1..9>.png": each
//   cell's share of one interlocking cut of the card (knobs on every inner edge), opaque
//   inside, a half-transparent rim one pixel wide, clear outside; laid over the card at
//   the cell's sampling offset, the nine shares cover the card exactly once;
// - the guest of each collection, "Assets/MiniGameJigsaw/Images/customer/<guest>.png", as
//   its card paints it.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

class JigsawArt {
  public:
    static constexpr int kCardPixels = 400;
    static constexpr int kMaskPixels = 179;  // a cell's 132.5 pixels and the frame margin

    static void Register();
    // Loads of every card and piece mask, one a job, to paint them ahead of first use.
    static std::vector<std::function<void()>> WarmUpJobs();
    // Which cell (3 * column + row, rows from the bottom) owns the card pixel centred at
    // (x + 0.5, y + 0.5); -1 outside the card.
    static int CellAt(float x, float y);
    static engine::TexturePtr Mask(int frame);
    static engine::TexturePtr Card(const std::string& collectionId);
};

}  // namespace content
