// The shipped plan of the inn against the tables that name its objects, and against itself:
// every id placed once in the area the tables expect, every area closed off until bought,
// and no two pads on top of each other.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "content/scenes/InnLayout.h"
#include "engine/assets/Assets.h"

using namespace content;

namespace {

// Splits a table into rows of cells. A file that can't be read gives no rows, and rows whose first
// cell is empty are left out.
std::vector<std::vector<std::string>> Csv(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    const std::optional<std::string> text = engine::Assets::ReadText(path);
    if (!text) return rows;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::string cell;
        // The quote state starts afresh on each line, so a quoted cell can't run over a line
        // break.
        bool quoted = false;
        for (char c : line) {
            // Quotes are dropped and only switch the meaning of commas: "a,b",c gives the two
            // cells a,b and c.
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                cells.push_back(std::exchange(cell, {}));
            else if (c != '\r')
                cell += c;
        }
        // No comma follows the last cell, so it is added here.
        cells.push_back(cell);
        if (!cells.front().empty()) rows.push_back(cells);
    }
    return rows;
}

// Loads the plan afresh for each test and indexes its content rows by id. A plan that fails to
// load ends the setup with a fatal failure, and the test body doesn't run.
class InnPlanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plan = InnLayout::Load();
        ASSERT_TRUE(plan.error.empty()) << plan.error;
        for (const LayoutRow& row : plan.rows)
            if (!row.id.empty() && InnLayout::IsContent(row.kind)) {
                // A repeated id fails the test but doesn't stop it, and the later row takes the
                // place of the earlier one in the index.
                EXPECT_FALSE(placed.contains(row.id)) << row.id << " is placed twice";
                placed[row.id] = &row;
            }
    }
    // Gives null for an unknown id, so callers check before they use the area.
    const InnPlan::Area* AreaOf(const std::string& id) const {
        for (const InnPlan::Area& area : plan.areas)
            if (area.id == id) return &area;
        return nullptr;
    }

    InnPlan plan;
    // The pointers lead into plan.rows, so the plan must not be reloaded or its rows changed once
    // this is filled.
    std::map<std::string, const LayoutRow*> placed;
};

TEST_F(InnPlanTest, EveryRoomOfTheRoomTableStandsInItsArea) {
    const auto text = engine::Assets::ReadText("Data/RoomData_Map01.json");
    ASSERT_TRUE(text);
    const nlohmann::json table = nlohmann::json::parse(*text);
    int rooms = 0;
    for (const auto& area : table.at("data")) {
        for (const auto& room : area.at("lstRoom")) {
            const std::string id = room.at("id");
            ++rooms;
            // This has to stop the test: looking up a missing id with [] would insert a null
            // pointer, and the next line would follow it.
            ASSERT_TRUE(placed.contains(id)) << id;
            EXPECT_EQ(placed[id]->kind, "Room");
            EXPECT_EQ(placed[id]->area, area.at("id").get<std::string>()) << id;
        }
    }
    // The exact count notices rooms added to or lost from the table, which the loop alone would
    // accept.
    EXPECT_EQ(rooms, 21);
}

TEST_F(InnPlanTest, EveryAreaOpensAtItsTablesLevelBehindABarrier) {
    const auto rows = Csv("Data/Expand_Areas.csv");
    ASSERT_EQ(rows.size(), 7u);
    for (const auto& row : rows) {
        // Column 1 holds the area's id and column 2 the level it opens at.
        const InnPlan::Area* area = AreaOf(row[1]);
        ASSERT_NE(area, nullptr) << row[1];
        EXPECT_EQ(area->level, std::stoi(row[2])) << row[1];
        // The first area is checked for its level only. The others also need a lock and at least
        // one barrier.
        if (area->id == "AREA_1") continue;
        EXPECT_TRUE(area->hasLock) << area->id << " has a lock marker and a pad";
        EXPECT_FALSE(area->barriers.empty()) << area->id << " holds the player back";
    }
}

TEST_F(InnPlanTest, SideRoomsAndStaffArePlacedWhereTheirConditionsCanBeMet) {
    // The first toilet block and the storage are bought at level 1, in the first area.
    for (const auto& row : Csv("Data/Other_Room_Unlock.csv")) {
        ASSERT_TRUE(placed.contains(row[0])) << row[0];
        EXPECT_EQ(InnLayout::IsContent(placed[row[0]]->kind), true);
    }
    EXPECT_EQ(placed["WC_1"]->area, "AREA_1");
    EXPECT_EQ(placed["Storage_1"]->area, "AREA_1");
    EXPECT_EQ(placed["IceCream_1"]->area, "AREA_3");
    // Toilet blocks 2 to 7 each stand in the area of the same number, such as WC_4 in AREA_4.
    for (int i = 2; i <= 7; ++i) {
        const std::string wc = "WC_" + std::to_string(i);
        EXPECT_EQ(placed[wc]->area, "AREA_" + std::to_string(i)) << wc;
    }
    // Translates the role names of the staff table into the plan's variants. A role that isn't
    // listed makes at() throw, so a new role needs an entry here.
    const std::map<std::string, std::string> variants{{"Room Attendant", "Attendant"},
                                                      {"Receptionist", "Receptionist"},
                                                      {"Toilet Supplier", "Supplier"},
                                                      {"Parking Attendant", "Parking"},
                                                      {"Ice Cream Server", "IceCream"}};
    for (const auto& row : Csv("Data/NPC_Unlock.csv")) {
        ASSERT_TRUE(placed.contains(row[0])) << row[0];
        EXPECT_EQ(placed[row[0]]->kind, "Staff");
        EXPECT_EQ(placed[row[0]]->variant, variants.at(row[1])) << row[0];
    }
}

// Works out where each pad lies and compares every pair once.
TEST_F(InnPlanTest, NoTwoPadsOverlap) {
    struct Pad {
        std::string id;
        engine::Vec3 at;
    };
    std::vector<Pad> pads;
    // Steps from a row's position in the direction given by its turn. At turn 0 the pad lies
    // towards negative z. At turn 90 it lies towards negative x, so a room's pad is 5.2 less in x
    // than the room.
    auto out = [](const LayoutRow& row, float distance) {
        const float radians = glm::radians(row.turn);
        return row.at + engine::Vec3(-std::sin(radians), 0, -std::cos(radians)) * distance;
    };
    for (const LayoutRow& row : plan.rows) {
        if (row.kind == "Room") pads.push_back({row.id, out(row, 5.2f)});
        if (row.kind == "WC" || row.kind == "Storage" || row.kind == "Parking" || row.kind == "IceCream")
            pads.push_back({row.id, out(row, 4.2f)});
        // Staff pads lie on the staff member's own spot, with no step outwards.
        if (row.kind == "Staff") pads.push_back({row.id, row.at});
    }
    for (const InnPlan::Area& area : plan.areas)
        if (area.hasLock) pads.push_back({area.id, area.pad});
    constexpr float kPad = 2.6f;
    for (size_t i = 0; i < pads.size(); ++i)
        for (size_t j = i + 1; j < pads.size(); ++j) {
            // Pads are treated as squares along the axes, so a gap of 2.6 on one axis is enough.
            // Pads 3 apart in x and level in z pass, while 2 apart in both fail.
            const bool apart = std::abs(pads[i].at.x - pads[j].at.x) >= kPad ||
                               std::abs(pads[i].at.z - pads[j].at.z) >= kPad;
            EXPECT_TRUE(apart) << pads[i].id << " and " << pads[j].id;
        }
}

}  // namespace
