/*
 * Rebuilds the source sheets from the shipped CSV and JSON tables as rows of plain strings, and
 * moves such rows to and from a folder of CSV files. ShippedSheets copies the CSV tables as parsed
 * and flattens four JSON tables cell by cell. ExportSheets quotes cells where needed and writes
 * through WriteFile, and ExportedSheets reads the folder back with the same RowContainerData
 * parser that ShippedSheets uses. No state is kept between calls, but the folder must exist before
 * ExportedSheets iterates over it.
 */
#include "ShippedSheets.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/data/RoomDirectionType.h"
#include "core/data/RowContainerData.h"

namespace {
using Json = nlohmann::json;

// Takes a list of strings; any other item type makes get throw. The list ["a","b"] becomes "a,b".
std::string Join(const Json& list) {
    std::string text;
    for (const Json& item : list) text += (text.empty() ? "" : ",") + item.get<std::string>();
    return text;
}
}  // namespace

std::filesystem::path ShippedDataFolder() {
    return std::filesystem::path(SUNVALE_SOURCE_DIR) / "assets" / "Data";
}
std::filesystem::path ExampleSettingsFile() {
    return std::filesystem::path(SUNVALE_SOURCE_DIR) / "tools" / "import-tables" / "settings.example.json";
}

// Binary mode keeps line endings as they are. A file that cannot be opened gives an empty string,
// not an exception; for a JSON table the parser then throws on the empty text.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed before the function returns and the file
// can be read at once.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::map<std::string, SheetRows> ShippedSheets() {
    std::map<std::string, SheetRows> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedDataFolder())) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        // The sheet's entry is created by its first row, so a table without rows gets no entry
        // here.
        for (const auto& row :
             DataLoader::Runtime::RowContainerData::Parse(name, ReadFile(entry.path())).rowList)
            sheets[name].push_back(row.data);
    }
    auto json = [](const char* name) {
        return Json::parse(ReadFile(ShippedDataFolder() / (std::string(name) + ".json")));
    };

    // Kept in locals: a loop over a member of a temporary would outlive the temporary.
    const Json actions = json("Customers"), cast = json("Actions"), levels = json("LevelData"),
               rooms = json("RoomData_Map01");
    for (const Json& action : actions["data"])
        sheets["Customers"].push_back({action["id"], action["behaviorScript"]});
    // One row per character and level, with the id and name repeated. The joined action list is a
    // single cell that may contain commas, which is why the export has to quote. fmt writes the
    // shortest text for the speed, where std::to_string would pad 4.5 to "4.500000".
    for (const Json& character : cast["data"])
        for (const Json& level : character["baseInfo"]["dataLevel"])
            sheets["Actions"].push_back({character["id"], character["baseInfo"]["nameCharacters"],
                                         std::to_string(level["level"].get<int>()),
                                         Join(level["actions"]["data"]),
                                         fmt::format("{}", level["speed"].get<double>())});
    for (const Json& level : levels["data"])
        sheets["LevelData"].push_back(
            {std::to_string(level["level"].get<int>()), std::to_string(level["conditionExp"].get<int>())});
    for (const Json& area : rooms["data"])
        for (const Json& room : area["lstRoom"]) {
            std::vector<std::string> row = {area["id"], room["id"]};
            // The order of these names is the column order, and each list takes as many columns as
            // it has values. The JSON is const, so indexing cannot add a missing key: all four
            // must be present.
            for (const char* list : {"costUpgrade", "starEarn", "starEarnAds", "moneyMultiply"})
                for (const Json& value : room[list]) row.push_back(std::to_string(value.get<int>()));
            for (const Json& condition : room["upgradeConditions"]) {
                // A condition with id "Room_9" and level 1 becomes the one cell "Room_9,1".
                const std::string id = condition["idCondition"];
                row.push_back(id.empty() ? "None"
                                         : fmt::format("{},{}", id, condition["levelCondition"].get<int>()));
            }
            row.push_back(EnumToName(static_cast<RoomDirectionType>(room["directionType"].get<int>())));
            sheets["RoomData_Map01"].push_back(std::move(row));
        }
    return sheets;
}

void ExportSheets(const std::map<std::string, SheetRows>& sheets, const std::filesystem::path& folder) {
    auto cell = [](const std::string& text) {
        // Plain text passes through unchanged. Text with a comma, quote or line break is wrapped
        // in quotes and its inner quotes are doubled, so a"b is written as "a""b".
        if (text.find_first_of(",\"\n") == std::string::npos) return text;
        std::string quoted = "\"";
        for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    };
    for (const auto& [name, rows] : sheets) {
        std::string csv;
        for (const auto& row : rows) {
            for (size_t i = 0; i < row.size(); ++i) csv += (i ? "," : "") + cell(row[i]);
            csv += "\n";
        }
        WriteFile(folder / (name + ".csv"), csv);
    }
}

std::map<std::string, SheetRows> ExportedSheets(const std::filesystem::path& folder) {
    std::map<std::string, SheetRows> sheets;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".csv") continue;
        const std::string name = entry.path().stem().string();
        // Taken before the loop, so an exported file without rows still appears as an empty sheet.
        SheetRows& rows = sheets[name];
        for (const auto& row :
             DataLoader::Runtime::RowContainerData::Parse(name, ReadFile(entry.path())).rowList)
            rows.push_back(row.data);
    }
    return sheets;
}
