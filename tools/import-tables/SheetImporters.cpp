/*
 * Turns the rows of one authored sheet into one typed asset, or for the localization sheet into a
 * list in memory. MakeSheetLoader picks a loader by its kind, and each Load runs the base class
 * Load first, because the `values` it goes on to use come from there. The loaders that store an
 * asset stop when `values` is empty; otherwise they build the asset and call CreateAndSave last,
 * so an exception that leaves the parsing stores nothing half built. The helpers at the top parse
 * single cells and report a bad one by its column, and ForEachBlock serves the two sheets where
 * several rows make one entry.
 */
#include "SheetImporters.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "DataslateUtility.h"
#include "core/data/AreaConfigReader.h"
#include "core/data/Cells.h"
#include "core/data/ImportedAssets.h"
#include "core/data/TypedAssets.h"

using DataLoader::Runtime::Cells;
using DataLoader::Runtime::ForEachRow;
using DataLoader::Runtime::RowContainerData;

namespace {

// Room rows: where each group of three cells starts.
constexpr size_t kRoomId = 1, kCosts = 2, kStars = 5, kStarsAds = 8, kMoney = 11, kConditions = 14,
                 kFacing = 17;
// Tied to the offsets above: costs take cells 2 to 4, stars 5 to 7, and so on to conditions in 14
// to 16, with facing at 17. Changing this count without moving the offsets would make neighbouring
// groups overlap.
constexpr size_t kLevelsPerRoom = 3;
constexpr const char* kNoCondition = "None";

// A decimal by the game's invariant rule (Utils::ParseFloat: thousands commas and blanks
// ignored, '.' the decimal point), kept as a double.
double Double(const Cells& cells, size_t column) {
    // The untouched text is kept for the error message; strtod gets the copy without separators,
    // so "1,250.5" is parsed as 1250.5.
    const std::string& text = cells.Text(column);
    std::string clean;
    for (char c : text)
        if (c != ',' && c != ' ' && c != '\t' && c != '\r') clean += c;
    // strtod leaves `end` at the first character it cannot use, so "1.5x" stops at the x and is
    // refused. An empty cell is refused too, tested apart because strtod is not run for it and
    // `end` stays null. isfinite turns away "inf", "nan" and values too large for a double.
    char* end = nullptr;
    const double value = clean.empty() ? 0 : std::strtod(clean.c_str(), &end);
    if (clean.empty() || end != clean.c_str() + clean.size() || !std::isfinite(value))
        cells.Fail(column, "\"" + text + "\" is not a number");
    return value;
}

// Reads part of a cell by the same integer rule as a whole cell, by wrapping it in a table of one
// row and one cell. An error from that table would point at its own cell 0, so it is caught and
// reported again at the real column. Nothing is returned after Fail, which therefore has to leave
// by an exception.
int IntOf(const Cells& cells, size_t column, const std::string& part) {
    const RowContainerData one{"", {{{part}}}};
    try {
        return Cells(one, 0).Int(0);
    } catch (const DataLoader::Runtime::TableError&) {
        cells.Fail(column, "\"" + part + "\" is not a whole number");
    }
}

// Splits at the first comma: "Kitchen,2" gives the id "Kitchen" and level 2. The word for no
// condition must match exactly, case included, and gives a default condition; "none" has no comma
// and is refused.
UpgradeCondition Condition(const Cells& cells, size_t column) {
    const std::string& text = cells.Text(column);
    if (text == kNoCondition) return {};
    const size_t comma = text.find(',');
    // A comma at position 0 would mean an empty id, so it is refused like a missing comma.
    if (comma == std::string::npos || comma == 0)
        cells.Fail(column, "\"" + text + "\" is neither None nor an id and a level after a comma");
    const int level = IntOf(cells, column, text.substr(comma + 1));
    // The level is parsed as an int and checked here, so 32767 passes and 32768 is reported
    // against its cell.
    if (level < std::numeric_limits<short>::min() || level > std::numeric_limits<short>::max())
        cells.Fail(column, "the level " + std::to_string(level) + " is out of the range of a 16-bit level");
    return {text.substr(0, comma), level};
}

// Reads `first` and the two cells after it, in sheet order, so index 0 of the result is the
// leftmost cell.
std::vector<int> Three(const Cells& cells, size_t first) {
    std::vector<int> values;
    for (size_t i = 0; i < kLevelsPerRoom; ++i) values.push_back(cells.Int(first + i));
    return values;
}

}  // namespace

// Stores the rows as they come, with no cell parsed, so a malformed number is not noticed here.
void RowDataLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    assets.CreateAndSave(sheetID, Rows());
}

// Same rows as RowDataLoader, wrapped in another asset type; the cells stay text.
void ResourceDataLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    assets.CreateAndSave(sheetID, ResourceData{Rows().rowList});
}

void ResourceRateDataLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    assets.CreateAndSave(sheetID, ResourceRateData{Rows().rowList});
}

void ActionsDataRemoteLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    ActionsDataRemote asset;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachRow(rows, [&](const Cells& cells) { asset.data.push_back({cells.Text(0), cells.Text(1)}); });
    });
    assets.CreateAndSave(sheetID, asset);
}

void LevelDataRemoteLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    LevelDataRemote asset;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachRow(rows, [&](const Cells& cells) { asset.data.push_back({cells.Int(0), cells.Int(1)}); });
    });
    assets.CreateAndSave(sheetID, asset);
}

// Calls `block` with the first row of each block of `size` rows; the rows must fill whole blocks.
static void ForEachBlock(size_t rows, int size, const std::function<void(size_t)>& block,
                         const std::function<void(size_t, const std::string&)>& failRow) {
    // Has to come before the remainder below, which would divide by zero for a size of 0.
    // `failRow` is expected to throw, since nothing here stops after calling it.
    if (size <= 0) failRow(0, fmt::format("the block size {} is not a positive number of rows", size));
    const size_t blockRows = static_cast<size_t>(size);
    // Checked before the first block is handed out, so `block` can read `size` rows from its start
    // without passing the end. With 7 rows and a size of 3 the remainder is 1, and row 6, counted
    // from 0, is reported as the start of a block with 1 of its 3 rows.
    if (rows % blockRows != 0)
        failRow(rows - rows % blockRows,
                fmt::format("the last block has {} of its {} rows", rows % blockRows, blockRows));
    for (size_t first = 0; first < rows; first += blockRows) block(first);
}

void CharactersDataRemoteLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    CharactersDataRemote asset;
    std::set<std::string> imported;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachBlock(
            rows.rowList.size(), rangeLevel,
            [&](size_t first) {
                // The id and name come from this row alone; cells 0 and 1 of the block's later
                // rows are not read.
                const Cells head(rows, first);
                ElementCharactersData character;
                character.id = head.Text(0);
                character.baseInfo.id = character.id;
                character.baseInfo.nameCharacters = head.Text(1);
                // With `rangeLevel` 3 the second block starts at row 3 and gives the levels of
                // rows 3, 4 and 5, kept in sheet order.
                for (size_t row = first; row < first + static_cast<size_t>(rangeLevel); ++row) {
                    const Cells cells(rows, row);
                    CharactersBaseLevelData level;
                    level.level = cells.Int(2);
                    level.actions.data = cells.List(3);
                    level.speed = Double(cells, 4);
                    character.baseInfo.dataLevel.push_back(std::move(level));
                }
                // The first block with an id wins. A repeated one is dropped only here, after its
                // cells have been parsed, so a bad cell in it still fails the import. The set
                // copies the id before the character is moved away.
                if (imported.insert(character.id).second) asset.data.push_back(std::move(character));
            },
            [&](size_t row, const std::string& reason) { FailRow(row, reason); });
    });
    assets.CreateAndSave(sheetID, asset);
}

void RoomDataRemoteLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    RoomDataRemote asset;
    std::set<std::string> imported;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachBlock(
            rows.rowList.size(), range,
            [&](size_t first) {
                AreaRoom area;
                // Cell 0 holds the area id and is read from the first row only; the rooms' own
                // cells start at 1.
                area.id = Cells(rows, first).Text(0);
                for (size_t row = first; row < first + static_cast<size_t>(range); ++row) {
                    const Cells cells(rows, row);
                    RoomInfo room;
                    room.id = cells.Text(kRoomId);
                    room.costUpgrade = Three(cells, kCosts);
                    room.starEarn = Three(cells, kStars);
                    room.starEarnAds = Three(cells, kStarsAds);
                    room.moneyMultiply = Three(cells, kMoney);
                    for (size_t i = 0; i < kLevelsPerRoom; ++i)
                        room.upgradeConditions.push_back(Condition(cells, kConditions + i));
                    room.directionType = cells.Enum<RoomDirectionType>(kFacing);
                    area.lstRoom.push_back(std::move(room));
                }
                // As with characters, a repeated area is parsed in full and then dropped, and its
                // rooms are not merged into the earlier one.
                if (imported.insert(area.id).second) asset.data.push_back(std::move(area));
            },
            [&](size_t row, const std::string& reason) { FailRow(row, reason); });
    });
    assets.CreateAndSave(sheetID, asset);
}

void ConditionTimeRemoteDataLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    ConditionTimeRemoteData asset;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachRow(rows, [&](const Cells& cells) { asset.data.push_back({cells.Text(0), cells.Float(1)}); });
    });
    assets.CreateAndSave(sheetID, asset);
}

void RawDataRemoteLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    if (values.empty()) return;
    RawDataRemote asset;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachRow(rows, [&](const Cells& cells) {
            asset.data.push_back({cells.Text(0), cells.Text(1), cells.Text(2)});
        });
    });
    assets.CreateAndSave(sheetID, asset);
}

void LocalizationDataLoader::Load(SheetsService& service, const std::string& spreadsheetId) {
    GoogleSheetsLoader::Load(service, spreadsheetId);
    // There is no early return for an empty sheet, so the list then ends up empty instead of
    // keeping old texts. Clearing after the base Load keeps the old list if that call throws.
    dataLocalization.clear();
    constexpr int kFirstLanguageCell = 1, kLastLanguageCell = 3;
    const RowContainerData rows = Rows();
    Read([&] {
        ForEachRow(rows, [&](const Cells& cells) {
            Loacalization::TextLocal text;
            text.id = cells.Text(0);
            // The cell index doubles as the language's enum value, so the order of the sheet's
            // columns and that of TextTypeLocal must change together.
            for (int cell = kFirstLanguageCell; cell <= kLastLanguageCell; ++cell)
                text.content[GetTypeLocalization(cell)] = cells.Text(static_cast<size_t>(cell));
            dataLocalization.push_back(std::move(text));
        });
    });
}

Loacalization::TextTypeLocal LocalizationDataLoader::GetTypeLocalization(int value) {
    using Loacalization::TextTypeLocal;
    // The range is tested before the cast so that a number outside the enumerators, such as 4,
    // does not become a TextTypeLocal.
    if (value >= static_cast<int>(TextTypeLocal::VietNam) && value <= static_cast<int>(TextTypeLocal::France))
        return static_cast<TextTypeLocal>(value);
    return TextTypeLocal::None;
}

std::unique_ptr<GoogleSheetsLoader> MakeSheetLoader(const std::string& kind, DataslateUtility& assets) {
    using Make = std::function<std::unique_ptr<GoogleSheetsLoader>(DataslateUtility&)>;
    // Built once, on the first call. A new loader class needs an entry here to be reachable by
    // name.
    static const std::map<std::string, Make> kinds = {
        {"RowDataLoader", [](DataslateUtility& a) { return std::make_unique<RowDataLoader>(a); }},
        {"ResourceDataLoader", [](DataslateUtility& a) { return std::make_unique<ResourceDataLoader>(a); }},
        {"ResourceRateDataLoader",
         [](DataslateUtility& a) { return std::make_unique<ResourceRateDataLoader>(a); }},
        {"ActionsDataRemoteLoader",
         [](DataslateUtility& a) { return std::make_unique<ActionsDataRemoteLoader>(a); }},
        {"LevelDataRemoteLoader",
         [](DataslateUtility& a) { return std::make_unique<LevelDataRemoteLoader>(a); }},
        {"CharactersDataRemoteLoader",
         [](DataslateUtility& a) { return std::make_unique<CharactersDataRemoteLoader>(a); }},
        {"RoomDataRemoteLoader",
         [](DataslateUtility& a) { return std::make_unique<RoomDataRemoteLoader>(a); }},
        {"ConditionTimeRemoteDataLoader",
         [](DataslateUtility& a) { return std::make_unique<ConditionTimeRemoteDataLoader>(a); }},
        {"RawDataRemoteLoader", [](DataslateUtility& a) { return std::make_unique<RawDataRemoteLoader>(a); }},
        {"LocalizationDataLoader",
         [](DataslateUtility& a) { return std::make_unique<LocalizationDataLoader>(a); }},
    };
    // Each call makes a new loader for the caller to own. The block loaders come with a block size
    // of 1 until the caller sets another.
    auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : it->second(assets);
}
