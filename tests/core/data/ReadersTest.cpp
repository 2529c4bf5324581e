/*
 * Feeds small CSV texts to the table parser and the typed readers and checks the values, the
 * look-ups and the errors. The fixture replaces the table source with a map from path to text, so
 * a test fills the map first, then calls OnLoad with the bare table name, which is read from
 * Data/<name>.csv. Failed look-ups return null, zero or an empty list, several with a logged
 * message, while bad table content throws TableError.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/data/FeatureReaders.h"
#include "core/data/ProgressionReaders.h"
#include "engine/base/Log.h"

using namespace DataLoader::Runtime;

namespace {

class ReadersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone. An unlisted path yields nullopt, which is distinct from a table that
        // exists but is empty.
        SetTableSource([this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { SetTableSource(nullptr); }
    std::map<std::string, std::string> files;
};

TEST_F(ReadersTest, CsvKeepsQuotedCommasAndDropsTrailingEmptyCells) {
    // Row one splits into a, "b,c" and two empty cells that are dropped; in row two a doubled
    // quote inside quotes stands for one quote character. Both line endings, with and without a
    // carriage return, end a row.
    const RowContainerData table = RowContainerData::Parse("T", "a,\"b,c\",,\r\n\"say \"\"hi\"\"\",x,,\n");
    ASSERT_EQ(table.rowList.size(), 2u);
    EXPECT_EQ(table.rowList[0].data, (std::vector<std::string>{"a", "b,c"}));
    EXPECT_EQ(table.rowList[1].data, (std::vector<std::string>{"say \"hi\"", "x"}));
}

TEST_F(ReadersTest, CsvSplitKeepsEveryLineAndTablesSkipBlankOnes) {
    // The raw split keeps the blank line as one empty cell and ",," as three. Parse then drops
    // both rows, since nothing but empty cells is in them, and leaves two. The line break inside
    // the quotes belongs to the cell and does not end the row.
    const std::string text = "a,\n\n,,\nb,\"c\nd\"";
    const CsvRows split = SplitCsv(text);
    EXPECT_FALSE(split.unclosedQuote);
    EXPECT_EQ(split.rows,
              (std::vector<std::vector<std::string>>{{"a", ""}, {""}, {"", "", ""}, {"b", "c\nd"}}));

    const RowContainerData table = RowContainerData::Parse("T", text);
    ASSERT_EQ(table.rowList.size(), 2u);
    EXPECT_EQ(table.rowList[0].data, (std::vector<std::string>{"a"}));
    EXPECT_EQ(table.rowList[1].data, (std::vector<std::string>{"b", "c\nd"}));

    // The error names the table's row (blank lines not counted) and the open cell's column.
    EXPECT_TRUE(SplitCsv("x,\"open\n").unclosedQuote);
    try {
        // Row and column count from 0 here: a is row 0, the blank line is skipped, and the cell
        // left open is the second one of row 1.
        RowContainerData::Parse("T", "a\n\nb,\"open\nstill open\n");
        ADD_FAILURE() << "an unclosed quote was read";
    } catch (const TableError& error) {
        EXPECT_EQ(error.row, 1);
        EXPECT_EQ(error.column, 1);
    }
}

TEST_F(ReadersTest, CellRules) {
    const RowContainerData table =
        RowContainerData::Parse("T", " -12 ,0.5,1e-2,TRUE,True,\"1,,2\",1.5,yes,+7\n");
    Cells row(table, 0);
    EXPECT_EQ(row.Int(0), -12);
    EXPECT_FLOAT_EQ(row.Float(1), 0.5f);
    EXPECT_FLOAT_EQ(row.Float(2), 0.01f);
    EXPECT_TRUE(row.Bool(3));
    EXPECT_TRUE(row.Bool(4));
    EXPECT_EQ(row.List(5), (std::vector<std::string>{"1", "", "2"}));
    EXPECT_EQ(row.Int(8), 7);
    // A fraction is refused rather than cut to 1.
    EXPECT_THROW(row.Int(6), TableError);
    EXPECT_THROW(row.Bool(7), TableError);
    try {
        row.Int(6);
    } catch (const TableError& error) {
        // In the message the row counts from 1, while the column is the index that was asked for.
        EXPECT_STREQ(error.what(), "table \"T\", row 1, column 6: \"1.5\" is not a whole number");
    }
}

TEST_F(ReadersTest, NpcUnlockOptionalColumns) {
    // Prices sit in cells 2 to 5, rooms in cell 6, and pairs of condition and level start at cell
    // 10. Empty price cells are left out, so NPC_1 gets two prices and not four.
    files["Data/NPC_Unlock.csv"] =
        "NPC_1,Room Attendant,100,200,,,Room_1,,,,Room_2,1\n"
        "NPC_2,Receptionist,50,,,,\"Room_1,Room_2\",,,,player_level,2,AREA_2,1\n";
    NPCUnlockReader reader;
    reader.OnLoad("NPC_Unlock");
    auto first = reader.GetNPCUnlockConfig("NPC_1");
    EXPECT_EQ(first->npcCosts, (std::vector<int>{100, 200}));
    EXPECT_EQ(first->assignRooms, std::vector<std::string>{"Room_1"});
    EXPECT_EQ(first->conditionUnlockLevel.size(), 1u);
    auto second = reader.GetNPCUnlockConfig("NPC_2");
    EXPECT_EQ(second->assignRooms, (std::vector<std::string>{"Room_1", "Room_2"}));
    ASSERT_EQ(second->conditionUnlockLevel.size(), 2u);
    EXPECT_EQ(second->conditionUnlockLevel[1].id, "AREA_2");
    EXPECT_EQ(reader.GetNPCUnlockConfig("NPC_9"), nullptr);
    EXPECT_EQ(engine::log::RecentErrors().back(), "Can not find config type: NPC_9");
}

TEST_F(ReadersTest, LookUpsAndTheirMisses) {
    files["Data/Income.csv"] = "Room,3,50\nWC,3,20\nWC,2,10\n";
    files["Data/Player_Level.csv"] =
        "1,0,1,0,0,false,false,false,false,false\n2,50,2,100,5,TRUE,false,false,false,false,Customer_3\n";
    files["Data/Expand_Areas.csv"] = "x,AREA_2,2,500\nx,AREA_3,3,900\n";
    files["Data/Player_Abilities.csv"] = "1,1,Row,5,1,1\n3,2,Row,1,2,1,,3,Walk faster\n";
    IncomeRemoteLoader income;
    income.OnLoad("Income");
    // The type comes from the part of the id before the underscore, and the level from the
    // argument: 20 is the row WC,3, not WC,2.
    EXPECT_EQ(income.GetValueIncomeByIdType("WC_2", 3), 20);
    EXPECT_EQ(income.GetValueIncomeByIdType("WC_2", 4), 0);
    PlayerLevelConfigReader levels;
    levels.OnLoad("Player_Level");
    EXPECT_EQ(levels.GetPlayerLevelConfig(2)->newCustomerID, "Customer_3");
    EXPECT_TRUE(levels.GetPlayerLevelConfig(2)->hasNewVehicle);
    // Row 1 ends before the guest column, which reads as an empty id and not as an error.
    EXPECT_EQ(levels.GetPlayerLevelConfig(1)->newCustomerID, "");
    EXPECT_EQ(levels.GetPlayerLevelConfig(3), nullptr);
    EXPECT_EQ(engine::log::RecentErrors().back(), "Can not find Player level config of level: 3");
    ExpandAreasReader areas;
    areas.OnLoad("Expand_Areas");
    EXPECT_EQ(areas.GetExpandAreasConfig("AREA_3")->cost, 900);
    PlayerAbilitiesReader abilities;
    abilities.OnLoad("Player_Abilities");
    EXPECT_EQ(abilities.definitions.size(), 1u);
    EXPECT_EQ(abilities.GetPlayerAbilityConfig(2)->description, "Walk faster");
    // This row has no description cells of its own, so the ability falls back to its text "Row".
    EXPECT_EQ(abilities.GetPlayerAbilityConfig(1)->description, "Row");
}

TEST_F(ReadersTest, RepeatedKeyAndMissingTableStopTheLoad) {
    files["Data/Customer_List.csv"] = "Customer_1,5\nCustomer_1,6\n";
    CustomerConfigReader customers;
    EXPECT_THROW(customers.OnLoad("Customer_List"), TableError);
    SkinConfigReader skins;
    EXPECT_THROW(skins.OnLoad("Skins_Collection"), TableError);
}

TEST_F(ReadersTest, DictionaryReaderKeepsRowOrderAndLogsMisses) {
    files["Data/Customer_List.csv"] = "Customer_2,5\nCustomer_1,6\n";
    CustomerConfigReader customers;
    customers.OnLoad("Customer_List");
    auto all = customers.GetConfigs();
    ASSERT_EQ(all.size(), 2u);
    // Table order, not id order: Customer_2 stands first in the file.
    EXPECT_EQ(all[0]->id, "Customer_2");
    EXPECT_EQ(customers.GetConfig("Customer_9"), nullptr);
    EXPECT_EQ(engine::log::RecentErrors().back(), "Cannot find Config with ID: Customer_9");
}

TEST_F(ReadersTest, BoostersBecomeEligibleOnceEach) {
    files["Data/Booster.csv"] =
        "A,1,2,0,30,5,player_level,1,60,30,Cash\n"
        "B,1,2,0,30,5,Room_2,1,60,30,Cash\n"
        "C,2,0,0,30,5,Room_9,1,60,30,Ride\n";
    BoosterRemoteLoader boosters;
    boosters.OnLoad("Booster");
    auto levelOf = [](const std::string& id) { return id == "Room_2" ? 1 : -1; };
    // A is met by the player level passed in, B by the callback's 1 for Room_2; C gets -1 for
    // Room_9 and stays out. The repeated call must not list A and B twice.
    boosters.CheckConfig(1, levelOf);
    boosters.CheckConfig(1, levelOf);
    ASSERT_NE(boosters.GetBoosterItems(1), nullptr);
    EXPECT_EQ(boosters.GetBoosterItems(1)->size(), 2u);
    EXPECT_EQ(boosters.GetBoosterItems(2), nullptr);
    const auto* first = &boosters.GetBoosterItem("player_level", 1);
    const auto* second = &boosters.GetBoosterItem("Room_2", 0);
    // Look-ups that find nothing return one shared empty list, whereas GetBoosterItems returns
    // null for a type without eligible rows.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->empty());
}

}  // namespace
