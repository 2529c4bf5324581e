/*
 * Checks the arithmetic that fits the interface to a screen: canvas matching, grid cells, the
 * marker on a fill bar and the wobble of words. Most of it is static and needs no scene; splitting
 * text needs a component in a world.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "screens/effects/AutoScalerCanvas.h"
#include "screens/effects/FollowFillAmountEffect.h"
#include "screens/effects/GridLayoutController.h"
#include "screens/effects/ResponsiveUI.h"
#include "screens/effects/WordWobbleEffect.h"

namespace {

TEST(ScreenFittingTest, CanvasesMatchTheSideThatWouldOtherwiseBeCut) {
    // Width over height decides: 0.45 and 0.5625 match width, 0.75 matches height.
    EXPECT_EQ(AutoScalerCanvas::MatchFor({1080, 2400}), 0);  // a tall phone matches width
    EXPECT_EQ(AutoScalerCanvas::MatchFor({1536, 2048}), 1);  // a tablet matches height
    EXPECT_EQ(AutoScalerCanvas::MatchFor({1080, 1920}), 0);
    EXPECT_EQ(ResponsiveUI::MatchFor({2400, 1080}), 0.5f);
    EXPECT_EQ(ResponsiveUI::MatchFor({1080, 1920}), 0.75f);
}

TEST(ScreenFittingTest, GridCellsFollowTheScreenWidth) {
    // Cells scale with the width relative to 1080: 300 * 720 / 1080 = 200, and 300 * 1440 / 1080 =
    // 400.
    EXPECT_EQ(GridLayoutController::CellSizeFor({300, 300}, 720), engine::Vec2(200, 200));
    EXPECT_EQ(GridLayoutController::CellSizeFor({300, 300}, 1440), engine::Vec2(400, 400));
}

TEST(ScreenFittingTest, AMarkerRidesOnTheFillEdge) {
    // The edge is measured from the middle of the bar: 400 * (0.25 - 0.5) = -100.
    EXPECT_FLOAT_EQ(FollowFillAmountEffect::EdgeX(400, 0.25f), -100);
    EXPECT_FLOAT_EQ(FollowFillAmountEffect::EdgeX(400, 1), 200);
    EXPECT_FLOAT_EQ(FollowFillAmountEffect::EdgeX(400, 0), -200);
}

TEST(ScreenFittingTest, WordsSplitAtEveryBlank) {
    struct Case {
        std::string text;
        // The two lists run in parallel, one entry per word. An empty text still gives one word of
        // length 0.
        std::vector<int> starts, lengths;
    };
    const Case cases[] = {
        {"a b", {0, 2}, {1, 1}},
        {"a  b", {0, 2, 3}, {1, 0, 1}},  // two blanks make an empty word
        {"inn", {0}, {3}},
        {"", {0}, {0}},
    };
    engine::World world;
    auto* words = world.CreateGameObject("Words")->AddComponent<WordWobbleEffect>();
    for (const Case& c : cases) {
        words->Split(c.text);
        EXPECT_EQ(words->wordIndexes, c.starts) << c.text;
        EXPECT_EQ(words->wordLengths, c.lengths) << c.text;
    }
    words->Split("ab  cd");
    EXPECT_EQ(words->WordOf(1), 0);
    EXPECT_EQ(words->WordOf(2), -1) << "a blank moves with no word";
    // The empty word between the two blanks takes index 1, so "cd" is word 2.
    EXPECT_EQ(words->WordOf(5), 2);
    // Each word circles on its own phase.
    EXPECT_NE(WordWobbleEffect::WordOffset(0, 1), WordWobbleEffect::WordOffset(1, 1));
    EXPECT_EQ(WordWobbleEffect::WordOffset(1, 0), WordWobbleEffect::Wobble(1));
}

}  // namespace
