/*
 * Checks the palette's table of swatches against the lookups by paint, and keeps the paint for
 * cash greener than the others. Both tests walk `Palette::Swatches()`, so a newly listed paint is
 * covered without changes here.
 */
#include "content/models/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace content;

namespace {

TEST(PaletteTest, HasAboutTwentyFourDistinctNamedPaints) {
    const auto swatches = Palette::Swatches();
    EXPECT_GE(swatches.size(), 20u);
    EXPECT_LE(swatches.size(), 28u);
    std::set<std::string_view> names;
    std::set<uint32_t> colours;
    for (size_t i = 0; i < swatches.size(); ++i) {
        // A paint's numeric value must equal its place in the list, so a new paint goes to the
        // same position in both.
        EXPECT_EQ(static_cast<size_t>(swatches[i].paint), i) << "listed in declaration order";
        EXPECT_EQ(Palette::Name(swatches[i].paint), swatches[i].name);
        EXPECT_EQ(Palette::Color(swatches[i].paint), engine::Color::Hex(swatches[i].hex));
        names.insert(swatches[i].name);
        colours.insert(swatches[i].hex);
        EXPECT_NE(swatches[i].hex, 0x000000u) << swatches[i].name << " is pure black";
        EXPECT_NE(swatches[i].hex, 0xFFFFFFu) << swatches[i].name << " is pure white";
    }
    EXPECT_EQ(names.size(), swatches.size());
    EXPECT_EQ(colours.size(), swatches.size());
}

TEST(PaletteTest, CashIsTheBrightestGreen) {
    const engine::Color cash = Palette::Color(Paint::Cash);
    for (const Swatch& s : Palette::Swatches()) {
        const engine::Color c = Palette::Color(s.paint);
        // Leaves out cash itself and paints whose green is not strictly the largest channel.
        if (s.paint == Paint::Cash || c.g <= std::max(c.r, c.b)) continue;
        EXPECT_GT(cash.g, c.g) << s.name;
        // Cash must also lead by how far green stands above the stronger of red and blue.
        EXPECT_GT(cash.g - std::max(cash.r, cash.b), c.g - std::max(c.r, c.b)) << s.name;
    }
}

}  // namespace
