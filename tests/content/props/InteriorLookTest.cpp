/*
 * Checks the list of interior looks against the rules the rooms rely on: how many looks a level
 * offers, how richly they are furnished, how many triangles they cost and which of them can get
 * messy. Two tests read only the look data, the other two build each look under a fresh root. They
 * loop over the whole list, so a look added there is checked as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "PropTestKit.h"
#include "content/props/InteriorLook.h"

using namespace content;
using namespace content::test;

namespace {

// Hidden models count too, so the result also covers mess that is not shown yet.
size_t Triangles(engine::World& world, const InteriorLook& look) {
    engine::GameObject* root = world.CreateGameObject("Room");
    return ModelsOf(AddInterior(*root, look)).triangles;
}

TEST_F(PropTest, LevelsTwoAndThreeOfferThreeDistinctLooksAndLevelOneOne) {
    struct Row {
        int level;
        size_t looks;
    };
    for (const Row row : {Row{1, 1}, Row{2, 3}, Row{3, 3}}) {
        // Sets drop repeats: if two of three looks shared an id or a variant, the size would be 2
        // and the check would fail.
        std::set<std::string> ids;
        std::set<int> variants;
        for (const InteriorLook& look : InteriorLooks::All()) {
            if (look.level != row.level) continue;
            ids.insert(look.id);
            variants.insert(look.variant);
        }
        EXPECT_EQ(ids.size(), row.looks) << row.level;
        EXPECT_EQ(variants.size(), row.looks) << row.level;
        for (const int variant : variants) EXPECT_EQ(InteriorLooks::Of(row.level, variant).level, row.level);
    }
    EXPECT_EQ(InteriorLooks::Vip().id, "Vip");
    EXPECT_EQ(InteriorLooks::Broken().id, "Broken");
    EXPECT_EQ(std::count_if(InteriorLooks::All().begin(), InteriorLooks::All().end(),
                            [](const InteriorLook& look) { return look.billiard; }),
              1);
}

// Richer is more things in the room: every look of a level has more pieces of furniture
// (a billiard table counts as one) than any look of the level below.
TEST_F(PropTest, EveryLookOfALevelIsRicherThanEveryLookBelowIt) {
    // Starting from 0 means that even a level 1 look needs at least one piece.
    size_t richestBelow = 0;
    for (int level = 1; level <= 3; ++level) {
        size_t poorest = SIZE_MAX, richest = 0;
        for (const InteriorLook& look : InteriorLooks::All()) {
            if (look.level != level) continue;
            const size_t pieces = look.furniture.size() + (look.billiard ? 1 : 0);
            poorest = std::min(poorest, pieces);
            richest = std::max(richest, pieces);
        }
        // Compares the extremes only, which covers each pair of looks: if the richest look below
        // has 5 pieces, the poorest here needs 6.
        EXPECT_GT(poorest, richestBelow) << "level " << level;
        richestBelow = richest;
    }
}

TEST_F(PropTest, EveryInteriorKeepsUnderNineThousandTriangles) {
    // A view shows about three rooms among everything else: each interior keeps under 9,000.
    for (const InteriorLook& look : InteriorLooks::All())
        EXPECT_LT(Triangles(*world, look), 9000u) << look.id;
}

TEST_F(PropTest, OnlyTheWreckedLookHasNoMess) {
    for (const InteriorLook& look : InteriorLooks::All()) {
        engine::GameObject* root = world->CreateGameObject("Room");
        engine::GameObject& interior = AddInterior(*root, look);
        // Both sides are truth values, so this fails when a normal look lacks its trash and also
        // when the wrecked one has some.
        EXPECT_EQ(FindPath(interior, "Table/Trash_0") != nullptr, look.id != "Broken") << look.id;
        EXPECT_NE(FindPath(interior, "Furniture"), nullptr);
    }
}

}  // namespace
