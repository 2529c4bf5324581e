// The importers fed from exported sheets: faults named at the sheet's own cell, the
// all-or-nothing write, sheet names kept inside the output folder, and the block rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "A1Range.h"
#include "AssetFormats.h"
#include "CsvSheetsService.h"
#include "DataslateUtility.h"
#include "ImportError.h"
#include "ImportTables.h"
#include "SheetImporters.h"
#include "ShippedSheets.h"
#include "core/data/AreaConfigReader.h"
#include "core/data/DataReader.h"
#include "core/data/TypedAssets.h"

namespace {

using Json = nlohmann::ordered_json;

// Gives each test a temporary folder with a place for sheets and one for tables, and runs the
// importer there from a settings file to the written output.
class ImportFromCsvTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() /
               ("sunvale-import-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        std::filesystem::remove_all(root);
        sheets = root / "sheets";
        out = root / "out" / "Data";
        std::filesystem::create_directories(sheets);
        std::filesystem::create_directories(out);
    }
    void TearDown() override {
        // The source installed by ReadWithTheGame captures this fixture, so it must be taken out
        // before the fixture is destroyed. Tests that never installed one reset it harmlessly.
        DataLoader::Runtime::SetTableSource(nullptr);
        std::filesystem::remove_all(root);
    }

    // The file's name without its extension is the sheetID that a loader asks for.
    void Sheet(const std::string& name, const std::string& csv) { WriteFile(sheets / (name + ".csv"), csv); }
    // Returns the importer's exit status: 0 when the tables were written, 1 when the import was
    // refused. The messages are emptied first, so `errors` holds those of the latest run alone.
    int Import(const Json& loaders) {
        WriteFile(root / "settings.json", Json{{"loaders", loaders}}.dump());
        std::ostringstream report;
        errors.str("");
        return RunImport({root / "settings.json", sheets, out}, report, errors);
    }
    // Reads a written table back through the game's own readers.
    void ReadWithTheGame() {
        DataLoader::Runtime::SetTableSource([this](const std::string& path) -> std::optional<std::string> {
            // Keeps just the file name of the path the game asks for, because the test's tables
            // all lie directly in `out`. A missing file is reported as no table.
            const auto file = out / std::filesystem::path(path).filename();
            if (!std::filesystem::exists(file)) return std::nullopt;
            return ReadFile(file);
        });
    }

    std::filesystem::path root, sheets, out;
    std::ostringstream errors;
};

// Lists the names directly inside the folder, subfolders included but not their contents. A
// leftover folder therefore shows up in the comparisons just as a leftover file does.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A full room row has 18 cells, A to R. The three conditions in O to Q are quoted because an id
// and its level are separated by a comma within one cell, and R holds the facing.
const char* kGoodRoom = "AREA_1,Room_1,0,100,200,0,2,3,0,4,6,1,2,3,None,\"Room_1,2\",\"Room_1,3\",Left\n";

// A round trip: the shipped tables are turned into sheets, imported with the example settings and
// compared byte for byte. A change in how the importer formats a table therefore fails here even
// if its data is the same.
TEST_F(ImportFromCsvTest, TheShippedTablesExportedSheetsImportToTheShippedTables) {
    ExportSheets(ShippedSheets(), sheets);
    std::ostringstream report;
    ASSERT_EQ(RunImport({ExampleSettingsFile(), sheets, out}, report, errors), 0) << errors.str();
    std::set<std::string> shipped = FilesIn(ShippedDataFolder());
    // The folder's readme is not a table, so the importer does not produce it.
    shipped.erase("README.md");
    // Comparing the whole sets catches a table that was not written as well as one that should not
    // exist.
    EXPECT_EQ(FilesIn(out), shipped);
    for (const std::string& name : shipped)
        EXPECT_EQ(ReadFile(out / name), ReadFile(ShippedDataFolder() / name)) << name;
}

TEST_F(ImportFromCsvTest, AFaultySheetIsNamedAtItsCellAndNothingIsWritten) {
    struct Case {
        const char* what;
        Json loader;
        std::string csv;
        const char* message;
    };
    const Json rooms{
        {"type", "RoomDataRemoteLoader"}, {"sheetID", "Rooms"}, {"dataSheetsInRage", "A1:R"}, {"range", 1}};
    // The variants differ from the plain room loader in one setting each: this one begins at the
    // second row, the next one groups rows in threes.
    Json roomsBelowHeader = rooms;
    roomsBelowHeader["dataSheetsInRage"] = "A2:R";
    Json roomsInThrees = rooms;
    roomsInThrees["range"] = 3;
    const Json characters{
        {"type", "CharactersDataRemoteLoader"}, {"sheetID", "Cast"}, {"dataSheetsInRage", "A1:E"}};
    const Json levels{{"type", "LevelDataRemoteLoader"}, {"sheetID", "Levels"}, {"dataSheetsInRage", "A1:B"}};
    const Json actions{
        {"type", "ActionsDataRemoteLoader"}, {"sheetID", "Acts"}, {"dataSheetsInRage", "A1:B"}};
    const Json times{
        {"type", "ConditionTimeRemoteDataLoader"}, {"sheetID", "Times"}, {"dataSheetsInRage", "A1:B"}};
    // Rows and columns are counted from the top left of the sheet, not of the range: with A2:R the
    // bad price is the range's second row but is reported as D3. Four rows in blocks of three
    // leave a last block of one. The short room row ends after eight cells, so the first missing
    // one is I1. The level 40000 is a valid whole number but exceeds 32767, the largest signed
    // 16-bit value.
    const Case cases[] = {
        {"a facing that names no direction", rooms,
         std::string(kGoodRoom) + "AREA_2,Room_4,0,1,2,0,1,2,0,1,2,1,2,3,None,None,None,Sideways\n",
         "sheet \"Rooms\", row 2, cell R2: \"Sideways\" names no value"},
        {"a price that is no number, below a header row", roomsBelowHeader,
         std::string("area,room\n") + kGoodRoom +
             "AREA_2,Room_4,0,1x,2,0,1,2,0,1,2,1,2,3,None,None,None,Left\n",
         "sheet \"Rooms\", row 3, cell D3: \"1x\" is not a whole number"},
        {"rows that do not fill the last block", roomsInThrees,
         std::string(kGoodRoom) + kGoodRoom + kGoodRoom + kGoodRoom,
         "sheet \"Rooms\", row 4: the last block has 1 of its 3 rows"},
        {"a condition without its level", rooms,
         "AREA_1,Room_1,0,1,2,0,1,2,0,1,2,1,2,3,Room_2,None,None,Left\n",
         "sheet \"Rooms\", row 1, cell O1: \"Room_2\" is neither None nor an id and a level after a comma"},
        {"a condition level beyond 16 bits", rooms,
         "AREA_1,Room_1,0,1,2,0,1,2,0,1,2,1,2,3,None,\"Room_1,40000\",None,Left\n",
         "sheet \"Rooms\", row 1, cell P1: the level 40000 is out of the range of a 16-bit level"},
        {"a room row that stops short", rooms, "AREA_1,Room_1,0,1,2,0,1,2\n",
         "sheet \"Rooms\", row 1, cell I1: the cell is missing"},
        {"a speed that is no number", characters, "Customer_1,Bunny,1,\"Queue,Sleep\",fast\n",
         "sheet \"Cast\", row 1, cell E1: \"fast\" is not a number"},
        {"a level that is a word", levels, "1,0\n2,ten\n",
         "sheet \"Levels\", row 2, cell B2: \"ten\" is not a whole number"},
        {"an action without its script", actions, "Queue,GuestQueue\nSleep\n",
         "sheet \"Acts\", row 2, cell B2: the cell is missing"},
        {"a time that is no number", times, "Egg,1.5\nRide,soon\n",
         "sheet \"Times\", row 2, cell B2: \"soon\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an empty output folder, so the count of files below belongs to
        // this case alone.
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        // A good sheet imported before the faulty one, and tables already in place.
        Sheet("Good", "a,b\n");
        Sheet(c.loader["sheetID"], c.csv);
        WriteFile(out / "Good.csv", "old\n");
        WriteFile(out / (c.loader["sheetID"].get<std::string>() + ".json"), "old\n");
        // This loader has no fault and stands first in the settings, so its table is ready before
        // the faulty sheet is read. It must still not be written.
        const Json good{{"type", "RowDataLoader"}, {"sheetID", "Good"}, {"dataSheetsInRage", "A1:Z"}};

        EXPECT_EQ(Import(Json::array({good, c.loader})), 1);
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
        // Two files are just the old tables placed above: the refused import leaves no new table
        // and no staged file behind.
        EXPECT_EQ(FilesIn(out).size(), 2u);
        for (const std::string& name : FilesIn(out)) EXPECT_EQ(ReadFile(out / name), "old\n") << name;
    }
}

// Covers parent folders, both kinds of slash, absolute paths, an empty name, a drive prefix and a
// control character. A sheet's name becomes a file name, so each of these could lead elsewhere or
// give an unusable name.
TEST_F(ImportFromCsvTest, ASheetNameCannotPlaceAFileOutsideTheOutputFolder) {
    for (const char* name :
         {"../escape", "sub/dir", "back\\slash", "/absolute", "..", "", "C:drive", "tab\tname"}) {
        SCOPED_TRACE(name);
        // From the sheets folder, "../escape" leads to this very file. The import could find its
        // input there, so it has to be refused for its name and not for a missing sheet.
        WriteFile(root / "escape.csv", "x\n");
        Sheet("escape", "x\n");
        EXPECT_EQ(Import(Json::array(
                      {{{"type", "RowDataLoader"}, {"sheetID", name}, {"dataSheetsInRage", "A1:Z"}}})),
                  1);
        // Checks the reason as well, since an import that failed for something else would also
        // return 1.
        EXPECT_NE(errors.str().find("a sheet name is also a file name"), std::string::npos) << errors.str();
        EXPECT_TRUE(FilesIn(out).empty());
        EXPECT_EQ(ReadFile(root / "escape.csv"), "x\n");
        // This is where "../escape" would land if it were joined to the output folder.
        EXPECT_FALSE(std::filesystem::exists(root / "out" / "escape.csv"));
        // The staging step refuses such a name too, whoever calls it.
        DataslateUtility assets(out);
        EXPECT_THROW(assets.CreateAndSave(name, DataLoader::Runtime::RowContainerData{}), ImportError);
    }
}

TEST_F(ImportFromCsvTest, SettingsThatWouldImportSomethingElseAreRefused) {
    struct Case {
        const char* what;
        Json loader;
        const char* message;
    };
    // Each loader is one slip away from a usable one. "sheetId" differs from the real key in the
    // case of a single letter, so keys have to match exactly, and "3" in quotes is not taken for
    // the number 3.
    const Case cases[] = {
        {"a misspelt member",
         {{"type", "RowDataLoader"}, {"sheetId", "Booster"}},
         "\"sheetId\" is not a setting"},
        {"an unknown kind",
         {{"type", "RowLoader"}, {"sheetID", "Booster"}},
         "\"RowLoader\" is no kind of importer"},
        {"rows per area on the characters' importer",
         {{"type", "CharactersDataRemoteLoader"}, {"sheetID", "Actions"}, {"range", 2}},
         "\"range\" (rows per area) belongs to RoomDataRemoteLoader"},
        {"an empty block",
         {{"type", "RoomDataRemoteLoader"}, {"sheetID", "Rooms"}, {"range", 0}},
         "a block holds at least one row"},
        {"a text where a number goes",
         {{"type", "RoomDataRemoteLoader"}, {"sheetID", "Rooms"}, {"range", "3"}},
         "\"range\" has the wrong kind of value"},
    };
    // The sheet exists, so the cases that name it cannot fail for want of it.
    Sheet("Booster", "a\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Import(Json::array({c.loader})), 1);
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
        EXPECT_TRUE(FilesIn(out).empty());
    }
}

TEST_F(ImportFromCsvTest, BlocksGiveOneAreaOrCharacterAndTheFirstBlockOfAnIdWins) {
    // Read two rows at a time, this makes two blocks. The second row of a block leaves the area
    // empty and belongs to the area named in the first. Both blocks say AREA_1, so the second is
    // dropped as a whole; Room_9 must not be added to the first.
    Sheet("RoomData_Map01",
          "AREA_1,Room_1,0,100,200,0,2,3,0,4,6,1,2,3,None,\"Room_1,2\",\"player_level,3\",Left\n"
          ",Room_2,50,90,150,2,3,4,4,6,8,1,2,3,\"Room_1,1\",\"Room_2,2\",\"Room_2,3\",TopRight\n"
          "AREA_1,Room_9,1,1,1,1,1,1,1,1,1,1,1,1,None,None,None,Down\n"
          ",Room_9,1,1,1,1,1,1,1,1,1,1,1,1,None,None,None,Down\n");
    // The same rule for characters: two rows per block, one for each level, with the id and the
    // name given in the first row only. The second Customer_1 block is ignored.
    Sheet("Actions",
          "Customer_1,Bunny,1,\"Queue,Sleep\",3.5\n,,2,\"Queue,,Sleep\",4\n"
          "Customer_1,Again,1,Leave,1\n,,2,Leave,1\n");
    ASSERT_EQ(Import(Json::array({
                  {{"type", "RoomDataRemoteLoader"},
                   {"sheetID", "RoomData_Map01"},
                   {"dataSheetsInRage", "A1:R"},
                   {"range", 2}},
                  {{"type", "CharactersDataRemoteLoader"},
                   {"sheetID", "Actions"},
                   {"dataSheetsInRage", "A1:E"},
                   {"rangeLevel", 2}},
              })),
              0)
        << errors.str();

    // From here on the written files are read by the game's own readers, so the test covers the
    // format both sides share and not merely the importer's output.
    ReadWithTheGame();
    AreaConfigReader areas;
    areas.OnLoad("RoomData_Map01");
    ASSERT_EQ(areas.data.data.size(), 1u);
    const std::vector<RoomInfo>& rooms = areas.data.data[0].lstRoom;
    ASSERT_EQ(rooms.size(), 2u);
    // "None" is stored as an empty id with level 1.
    EXPECT_EQ(rooms[0].upgradeConditions[0].idCondition, "");
    EXPECT_EQ(rooms[0].upgradeConditions[0].levelCondition, 1);
    EXPECT_EQ(rooms[0].upgradeConditions[2].idCondition, "player_level");
    EXPECT_EQ(rooms[0].upgradeConditions[2].levelCondition, 3);
    // The costs come from cells C to E of the second row, and the multipliers below from L to N.
    EXPECT_EQ(rooms[1].costUpgrade, (std::vector<int>{50, 90, 150}));
    EXPECT_EQ(rooms[1].moneyMultiply, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rooms[1].directionType, RoomDirectionType::TopRight);

    CustomerDataConfigReader cast;
    cast.OnLoad("Actions");
    ASSERT_EQ(cast.data.data.size(), 1u);
    const CharactersBaseInfo& bunny = cast.data.data[0].baseInfo;
    EXPECT_EQ(bunny.nameCharacters, "Bunny");
    ASSERT_EQ(bunny.dataLevel.size(), 2u);
    EXPECT_EQ(bunny.dataLevel[1].level, 2);
    // The empty item between the two commas is kept, so later actions do not move up a place.
    EXPECT_EQ(bunny.dataLevel[1].actions.data, (std::vector<std::string>{"Queue", "", "Sleep"}));
    EXPECT_EQ(bunny.dataLevel[1].speed, 4.0);
}

TEST_F(ImportFromCsvTest, AnExportIsCutToTheRangeAndAnEmptySheetLeavesItsTableAsItIs) {
    // A2:B4 leaves out the title row, the columns from C on and the fifth row. The blank line
    // counts as row 3: were it skipped while counting, "beyond" would move up into the range. It
    // takes a place in the range but gives no row in the table.
    Sheet("Booster", "title,,\nx,\"a,b\",c,\n\ny,\"say \"\"hi\"\"\",z\nbeyond,the,range\n");
    // Nothing but blank lines, which counts as an empty sheet: the import still succeeds, and the
    // table already in place is not overwritten with nothing.
    Sheet("Income", "\n\n");
    WriteFile(out / "Income.csv", "Room,1,50\n");
    ASSERT_EQ(Import(Json::array({
                  {{"type", "RowDataLoader"}, {"sheetID", "Booster"}, {"dataSheetsInRage", "A2:B4"}},
                  {{"type", "RowDataLoader"}, {"sheetID", "Income"}, {"dataSheetsInRage", "A1:Z"}},
              })),
              0)
        << errors.str();
    EXPECT_EQ(ReadFile(out / "Booster.csv"), "x,\"a,b\"\ny,\"say \"\"hi\"\"\"\n");
    EXPECT_EQ(ReadFile(out / "Income.csv"), "Room,1,50\n");
    EXPECT_EQ(FilesIn(out), (std::set<std::string>{"Booster.csv", "Income.csv"}));
}

TEST_F(ImportFromCsvTest, AMoveThatFailsPutsBackTheTablesMovedBeforeIt) {
    Sheet("Booster", "a\n");
    Sheet("Income", "b\n");
    WriteFile(out / "Booster.csv", "old\n");
    // A folder where a table goes cannot be replaced by the table.
    WriteFile(out / "Income.csv" / "in-the-way", "");
    // The order matters: Booster is moved in first and has to be taken back when Income fails.
    const Json loaders =
        Json::array({{{"type", "RowDataLoader"}, {"sheetID", "Booster"}, {"dataSheetsInRage", "A1:Z"}},
                     {{"type", "RowDataLoader"}, {"sheetID", "Income"}, {"dataSheetsInRage", "A1:Z"}}});
    EXPECT_EQ(Import(loaders), 1);
    EXPECT_NE(errors.str().find("cannot move"), std::string::npos) << errors.str();
    // The message also has to say that the tables were put back, so that whoever runs the import
    // knows the folder's state.
    EXPECT_NE(errors.str().find("as they were"), std::string::npos) << errors.str();
    EXPECT_EQ(ReadFile(out / "Booster.csv"), "old\n");
    // Income.csv in this list is still the folder from above, not a table.
    EXPECT_EQ(FilesIn(out), (std::set<std::string>{"Booster.csv", "Income.csv"}));

    // A move that fails after others went in (here its staged file is gone): the table it
    // replaced comes back, the table that was new goes, and nothing is left beside them.
    std::filesystem::remove_all(out);
    WriteFile(out / "Booster.csv", "old\n");
    {
        DataslateUtility assets(out);
        using DataLoader::Runtime::RowContainerData;
        // Three staged tables cover three outcomes: Booster replaces an old file, Income is new,
        // and Later is the one whose move fails.
        assets.CreateAndSave("Booster", RowContainerData{"Booster", {{{"new"}}}});
        assets.CreateAndSave("Income", RowContainerData{"Income", {{{"new"}}}});
        assets.CreateAndSave("Later", RowContainerData{"Later", {{{"new"}}}}, "sub");
        // Deletes the staged file of the third table before the commit, so the failure comes after
        // the first two have been staged successfully.
        std::filesystem::remove_all(out / "sub");
        EXPECT_THROW(assets.Commit(), ImportError);
        // Zero means that no table had to be given up while undoing the moves.
        EXPECT_EQ(assets.Unrestored(), 0u);
    }
    // Checked after the block has ended, so anything the utility would leave behind after its own
    // lifetime is seen too.
    EXPECT_EQ(FilesIn(out), (std::set<std::string>{"Booster.csv"}));
    EXPECT_EQ(ReadFile(out / "Booster.csv"), "old\n");

    // And one that succeeds leaves only the tables.
    {
        DataslateUtility assets(out);
        assets.CreateAndSave("Booster", DataLoader::Runtime::RowContainerData{"Booster", {{{"new"}}}});
        // Commit returns one entry for each table it put in place.
        EXPECT_EQ(assets.Commit().size(), 1u);
    }
    EXPECT_EQ(FilesIn(out), (std::set<std::string>{"Booster.csv"}));
    EXPECT_EQ(ReadFile(out / "Booster.csv"), "new\n");
}

TEST(AssetFormatsTest, RowTablesReadBackCellForCellThroughTheGamesParser) {
    // Holds the cells that plain CSV writing gets wrong: separators, quotes, line breaks and outer
    // spaces inside a cell, empty cells at the start of a row and at its end, and a cell that
    // opens with a quote.
    const std::vector<std::vector<std::string>> rows = {
        {"plain", "with,comma", "with \"quote\"", "two\nlines", " spaced "},
        {"", "", "after two empty cells"},
        {"\"starts quoted", "trailing empties dropped", "", ""},
    };
    DataLoader::Runtime::RowContainerData table{"Odd", {}};
    for (const auto& row : rows) table.rowList.push_back({row});
    const AssetFile file = ToAssetFile(table);
    EXPECT_EQ(file.extension, ".csv");
    const auto back = DataLoader::Runtime::RowContainerData::Parse("Odd", file.text);
    ASSERT_EQ(back.rowList.size(), rows.size());
    EXPECT_EQ(back.rowList[0].data, rows[0]);
    EXPECT_EQ(back.rowList[1].data, rows[1]);
    // Of the four cells written, two come back: empty cells at the end of a row are lost, while
    // those at the start, as in the row before, keep their places.
    EXPECT_EQ(back.rowList[2].data,
              (std::vector<std::string>{"\"starts quoted", "trailing empties dropped"}));
}

TEST(AssetFormatsTest, ImportedAssetsKeepTheirMembersAndFloatsTheirShortestDigits) {
    // 0.1f widened to a double would print as 0.10000000149 and more; the table must show 0.1. A
    // whole number keeps a decimal part, so 90 is written as 90.0.
    const AssetFile times = ToAssetFile(ConditionTimeRemoteData{{{"Egg", 0.1f}, {"Ride", 90}}});
    EXPECT_EQ(times.text,
              "{\"data\":[\n  {\"id\":\"Egg\",\"time\":0.1},\n  {\"id\":\"Ride\",\"time\":90.0}\n]}\n");
    const AssetFile raw = ToAssetFile(RawDataRemote{{{"R1", "Gem", "gem_small"}}});
    EXPECT_EQ(Json::parse(raw.text)["data"][0],
              (Json{{"id", "R1"}, {"keyResourcesData", "Gem"}, {"idResourcesData", "gem_small"}}));
    const AssetFile rates = ToAssetFile(ResourceRateData{{{{"Cash", "2"}}}});
    // Two plain strings in braces make a JSON array, not an object, so the expected value is
    // ["Cash","2"].
    EXPECT_EQ(Json::parse(rates.text)["resource"][0]["data"], (Json{"Cash", "2"}));
}

TEST(LocalizationDataLoaderTest, TextsFillTheLoadersListInTheirLanguagesAndNoAsset) {
    using Loacalization::TextTypeLocal;
    // 1 to 3 name a language. The numbers on either side of that range, negative ones included,
    // give None and are not treated as errors.
    for (auto [number, language] :
         std::initializer_list<std::pair<int, TextTypeLocal>>{{-1, TextTypeLocal::None},
                                                              {0, TextTypeLocal::None},
                                                              {1, TextTypeLocal::VietNam},
                                                              {2, TextTypeLocal::English},
                                                              {3, TextTypeLocal::France},
                                                              {4, TextTypeLocal::None}})
        EXPECT_EQ(LocalizationDataLoader::GetTypeLocalization(number), language) << number;

    // This test does not use the fixture, so it makes its own folder and clears it both before and
    // after.
    const auto folder =
        std::filesystem::temp_directory_path() / ("sunvale-texts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    WriteFile(folder / "Texts.csv", "hello,Xin chao,Hello,Bonjour\nbye,Tam biet,Bye,Salut\n");
    CsvSheetsService service(folder);
    DataslateUtility assets(folder / "out");
    LocalizationDataLoader loader(assets);
    loader.sheetID = "Texts";
    loader.dataSheetsInRage = "A1:D";
    // An entry from an earlier load. It must be gone afterwards, which shows that loading replaces
    // the list and does not append to it.
    loader.dataLocalization.push_back({"stale", {}});
    loader.Load(service, "");
    ASSERT_EQ(loader.dataLocalization.size(), 2u);
    EXPECT_EQ(loader.dataLocalization[1].id, "bye");
    EXPECT_EQ(loader.dataLocalization[1].content.at(TextTypeLocal::France), "Salut");
    EXPECT_EQ(loader.dataLocalization[0].content.at(TextTypeLocal::VietNam), "Xin chao");
    // The texts stay in the loader's list and nothing is staged, so the commit has no table to
    // move.
    EXPECT_TRUE(assets.Commit().empty());
    std::filesystem::remove_all(folder);
}

TEST(A1RangeTest, RangesAndCellNames) {
    struct Case {
        const char* text;
        size_t firstColumn, firstRow;
        std::optional<size_t> lastColumn, lastRow;
    };
    // Columns and rows count from zero and both ends are included: R is 17, and row 40 is 39. An
    // end without a row number leaves the last row open, and a start without one means the first
    // row. Small letters are accepted, AA follows Z as 26, and a single cell is a range that ends
    // where it starts.
    for (const Case& c : std::initializer_list<Case>{{"A1:R", 0, 0, 17, std::nullopt},
                                                     {"B3:D40", 1, 2, 3, 39},
                                                     {"A:Z", 0, 0, 25, std::nullopt},
                                                     {"aa10:ab", 26, 9, 27, std::nullopt},
                                                     {"C7", 2, 6, 2, 6}}) {
        SCOPED_TRACE(c.text);
        const auto range = A1Range::Parse(c.text);
        ASSERT_TRUE(range);
        EXPECT_EQ(range->firstColumn, c.firstColumn);
        EXPECT_EQ(range->firstRow, c.firstRow);
        EXPECT_EQ(range->lastColumn, c.lastColumn);
        EXPECT_EQ(range->lastRow, c.lastRow);
    }
    // Refused are an empty text, a row zero, a range that runs backwards, a name in place of
    // cells, a third part, and a row before its column.
    for (const char* bad : {"", "A0:B2", "B2:A1", "Named_Range", "A1:B2:C3", "1A"})
        EXPECT_FALSE(A1Range::Parse(bad)) << bad;
    EXPECT_EQ(A1Range::CellName(0, 0), "A1");
    // Takes the column first and then the row, both from zero: 25 is Z, 26 is AA, and 701 = 26 +
    // 26 * 26 - 1 is ZZ, the last name of two letters.
    EXPECT_EQ(A1Range::CellName(25, 9), "Z10");
    EXPECT_EQ(A1Range::CellName(26, 0), "AA1");
    EXPECT_EQ(A1Range::CellName(701, 2), "ZZ3");
}

}  // namespace
