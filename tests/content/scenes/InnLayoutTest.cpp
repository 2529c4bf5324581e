/*
 * Feeds small JSON plans to the layout parser to check how rows are placed and how faults are
 * reported, then reads the plan that ships with the game.
 */
#include "content/scenes/InnLayout.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"

using namespace content;

namespace {

TEST(InnLayoutTest, RowsMoveWithTheirAreaAndKeepTheirFields) {
    const InnPlan plan = InnLayout::Parse(R"({"areas": [
        {"id": "AREA_1", "rows": [{"kind": "Room", "id": "Room_1", "at": [-7.5, 3.5], "turn": 90}]},
        {"id": "AREA_2", "origin": [30, 0], "rows": [
            {"kind": "Wall", "from": [0, 0], "to": [4, 0], "height": 1.2},
            {"kind": "Prop", "path": "Props/Lobby/Sofa", "at": [1, 2], "block": [2, 1]}]}]})");
    ASSERT_TRUE(plan.error.empty()) << plan.error;
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_EQ(plan.rows[0].area, "AREA_1");
    // The two numbers of "at" are x and z, and y is 0.
    EXPECT_EQ(plan.rows[0].at, engine::Vec3(-7.5f, 0, 3.5f));
    EXPECT_EQ(plan.rows[0].turn, 90);
    EXPECT_EQ(plan.rows[1].at, engine::Vec3(30, 0, 0));
    // Both ends of a wall move with the area's origin: x 4 becomes 34.
    EXPECT_EQ(plan.rows[1].to, engine::Vec3(34, 0, 0));
    EXPECT_EQ(plan.rows[2].at, engine::Vec3(31, 0, 2));
    // A block is a size, not a place, so the origin of 30 leaves it alone.
    EXPECT_EQ(plan.rows[2].block, engine::Vec2(2, 1));
}

TEST(InnLayoutTest, AFaultyPlanSaysWhereAndKeepsNoRows) {
    // Rows count from 0. In the last case row 0 has no "at" and is accepted, row 1 has only one
    // coordinate and fails, and the good row is dropped with it.
    const struct {
        const char* json;
        const char* where;
    } cases[] = {
        {"{", "parse"},
        {R"({"areas": [{"id": "AREA_1", "rows": [{"at": [1, 2]}]}]})", "AREA_1 row 0"},
        {R"({"areas": [{"id": "AREA_1", "rows": [{"kind": "Room"}, {"kind": "Room", "at": [1]}]}]})",
         "AREA_1 row 1"},
    };
    for (const auto& c : cases) {
        const InnPlan plan = InnLayout::Parse(c.json);
        EXPECT_NE(plan.error.find(c.where), std::string::npos) << c.json << " -> " << plan.error;
        EXPECT_TRUE(plan.rows.empty());
    }
}

TEST(InnLayoutTest, TheShippedPlanReadsAndHasTheFirstAreasRooms) {
    const InnPlan plan = InnLayout::Load();
    ASSERT_TRUE(plan.error.empty()) << plan.error;
    int rooms = 0;
    for (const LayoutRow& row : plan.rows)
        if (row.kind == "Room") ++rooms;
    EXPECT_GE(rooms, 3);
}

}  // namespace
