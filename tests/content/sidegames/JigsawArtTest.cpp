#include <gtest/gtest.h>

#include <vector>

#include "content/sidegames/JigsawArt.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

namespace {

using content::JigsawArt;
using MiniGameJigsaw::Scripts::CardPixels;
using MiniGameJigsaw::Scripts::CutPiece;
using MiniGameJigsaw::Scripts::MiniGameJigsawSpriteUtils;
using MiniGameJigsaw::Scripts::PixelPoint;

// The nine masks, laid over the card at their cells' offsets, cover every pixel of the
// card's cells exactly once, and each mask's share is reached by the cut from its centre:
// the pieces join into the whole picture with no gap and no overlap.
TEST(JigsawArtTest, TheNinePiecesCoverThePictureExactlyOnce) {
    constexpr int kSpan = 397;  // pixels inside the three cells of 132.5
    std::vector<int> cover(static_cast<size_t>(kSpan * kSpan), 0);
    CardPixels card;
    card.width = card.height = JigsawArt::kCardPixels;
    card.pixels.assign(static_cast<size_t>(card.width * card.height), {1, 1, 1, 1});
    std::vector<PixelPoint> stack;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int frame = MiniGameJigsawSpriteUtils::ConvertIdImage9(3 * column + row + 1);
            const engine::TexturePtr mask = JigsawArt::Mask(frame);
            ASSERT_EQ(mask->width(), JigsawArt::kMaskPixels);
            const PixelPoint offset = MiniGameJigsawSpriteUtils::CardOffset(column, row);
            const std::vector<engine::Color32> piece = CutPiece(*mask, card, offset, stack);
            int inMask = 0;
            int painted = 0;
            for (int y = 0; y < mask->height(); ++y) {
                for (int x = 0; x < mask->width(); ++x) {
                    const size_t i = static_cast<size_t>(x + y * mask->width());
                    if (mask->pixels()[i].a >= 13) ++inMask;
                    if (piece[i].a == 0) continue;
                    ++painted;
                    const int cx = x + offset.x;
                    const int cy = y + offset.y;
                    ASSERT_TRUE(cx >= 0 && cy >= 0 && cx < kSpan + 1 && cy < kSpan + 1) << cx << "," << cy;
                    if (cx < kSpan && cy < kSpan) ++cover[static_cast<size_t>(cx + cy * kSpan)];
                }
            }
            EXPECT_EQ(painted, inMask) << "frame " << frame << ": the cut reaches all of its share";
        }
    }
    int gaps = 0;
    int overlaps = 0;
    for (int c : cover) {
        gaps += c == 0 ? 1 : 0;
        overlaps += c > 1 ? 1 : 0;
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(overlaps, 0);
}

TEST(JigsawArtTest, KnobsInterlockOnEveryInnerEdge) {
    // Along each inner edge, some pixel a few pixels past the edge belongs to the other side.
    auto crosses = [](float x, float y, int expected) { return JigsawArt::CellAt(x, y) == expected; };
    int knobs = 0;
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 3; ++row) {
            const float edge = (column + 1) * 132.5f;
            const float mid = (row + 0.5f) * 132.5f;
            knobs +=
                crosses(edge + 10, mid, 3 * column + row) || crosses(edge - 10, mid, 3 * (column + 1) + row);
        }
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row) {
            const float edge = (row + 1) * 132.5f;
            const float mid = (column + 0.5f) * 132.5f;
            knobs +=
                crosses(mid, edge + 10, 3 * column + row) || crosses(mid, edge - 10, 3 * column + row + 1);
        }
    EXPECT_EQ(knobs, 12);
    EXPECT_EQ(JigsawArt::CellAt(-1, 5), -1);
    EXPECT_EQ(JigsawArt::CellAt(5, 5), 0);
    EXPECT_EQ(JigsawArt::CellAt(390, 390), 8);
}

}  // namespace
