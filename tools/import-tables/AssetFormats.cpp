/*
 * Turns each kind of imported asset into a file extension and the full text of the file. Row
 * containers go through Csv; the other overloads make one compact JSON string for each entry and
 * let ListFile join them. The ordered JSON type writes members in the order they are listed here,
 * so reordering an initializer changes the output files.
 */
#include "AssetFormats.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Inner quotes are doubled and the whole cell is wrapped in quotes, so a"b is written as "a""b".
std::string CsvCell(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Csv(const std::vector<DataLoader::Runtime::RowData>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // Only empty cells at the end are cut. Those in between stay so that later cells keep
        // their column: a, empty, b, empty is written as a,,b.
        size_t used = row.data.size();
        while (used > 0 && row.data[used - 1].empty()) --used;
        // The game's reader drops an empty row, so it is not written at all.
        if (used == 0) continue;
        for (size_t i = 0; i < used; ++i) {
            if (i > 0) text += ',';
            text += CsvCell(row.data[i]);
        }
        text += '\n';
    }
    return text;
}

// An indent of -1 gives a single line without spaces, and false leaves non-ASCII characters
// unescaped. The strict handler throws on text that is not valid UTF-8; DataslateUtility::Stage
// reports that as an ImportError.
std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// {"data":[ one entry a line ]}, as the shipped typed tables are laid out.
std::string ListFile(const char* member, const std::vector<std::string>& entries, const char* indent = "  ") {
    // The doubled braces are fmt's escape for a single one. The last entry gets no comma, and an
    // empty list leaves just the opening and closing lines.
    std::string text = fmt::format("{{\"{}\":[\n", member);
    for (size_t i = 0; i < entries.size(); ++i)
        text += indent + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
    return text + "]}\n";
}

// A float written with the digits that read back as the same float, not as its double.
Json FloatNumber(float value) {
    // Taken straight to double, 0.1f would be written as 0.10000000149011612. Formatting the float
    // first gives "0.1", and the double read back from that is written as 0.1.
    return Json(std::stod(fmt::format("{}", value)));
}

// Unlike Csv, this keeps empty cells at the end of a row, and a row with no cells still makes an
// entry.
Json Cells(const DataLoader::Runtime::RowData& row) {
    return Json{{"data", row.data}};
}

}  // namespace

AssetFile ToAssetFile(const DataLoader::Runtime::RowContainerData& asset) {
    return {".csv", Csv(asset.rowList)};
}

AssetFile ToAssetFile(const ActionsDataRemote& asset) {
    std::vector<std::string> entries;
    for (const ElementAction& action : asset.data)
        entries.push_back(Compact(Json{{"id", action.id}, {"behaviorScript", action.behaviorScript}}));
    return {".json", ListFile("data", entries)};
}

AssetFile ToAssetFile(const CharactersDataRemote& asset) {
    std::vector<std::string> entries;
    for (const ElementCharactersData& character : asset.data) {
        // Starting from an array makes a character without levels write [] where a default JSON
        // value would write null.
        Json levels = Json::array();
        for (const CharactersBaseLevelData& level : character.baseInfo.dataLevel)
            levels.push_back(Json{{"level", level.level},
                                  {"actions", Json{{"data", level.actions.data}}},
                                  {"speed", level.speed}});
        const Json base{{"id", character.baseInfo.id},
                        {"nameCharacters", character.baseInfo.nameCharacters},
                        {"dataLevel", levels}};
        entries.push_back(Compact(Json{{"id", character.id}, {"baseInfo", base}}));
    }
    return {".json", ListFile("data", entries)};
}

AssetFile ToAssetFile(const LevelDataRemote& asset) {
    std::vector<std::string> entries;
    for (const LevelElement& level : asset.data)
        entries.push_back(Compact(Json{{"level", level.level}, {"conditionExp", level.conditionExp}}));
    return {".json", ListFile("data", entries)};
}

AssetFile ToAssetFile(const RoomDataRemote& asset) {
    std::vector<std::string> areas;
    for (const AreaRoom& area : asset.data) {
        std::vector<std::string> rooms;
        for (const RoomInfo& room : area.lstRoom) {
            // An explicit array here too, so that a room without conditions gets [].
            Json conditions = Json::array();
            for (const UpgradeCondition& condition : room.upgradeConditions)
                conditions.push_back(Json{{"idCondition", condition.idCondition},
                                          {"levelCondition", condition.levelCondition}});
            // directionType is written as an integer, which makes the enumerators' numeric values
            // part of the file format.
            rooms.push_back(Compact(Json{{"id", room.id},
                                         {"costUpgrade", room.costUpgrade},
                                         {"starEarn", room.starEarn},
                                         {"starEarnAds", room.starEarnAds},
                                         {"moneyMultiply", room.moneyMultiply},
                                         {"upgradeConditions", conditions},
                                         {"directionType", static_cast<int>(room.directionType)}}));
        }
        // An area's rooms sit one a line under the area's own line.
        std::string text = Compact(Json{{"id", area.id}});
        // Drops the closing brace so that the room list can be added as a second member: {"id":1}
        // becomes {"id":1 and then continues with ,"lstRoom":[. The brace comes back after the
        // loop, together with the bracket that ends the list.
        text.pop_back();
        text += ",\"lstRoom\":[\n";
        // Rooms are joined as in ListFile but indented by four spaces; an area without rooms still
        // gets its opening and closing lines.
        for (size_t i = 0; i < rooms.size(); ++i)
            text += "    " + rooms[i] + (i + 1 < rooms.size() ? ",\n" : "\n");
        areas.push_back(text + "  ]}");
    }
    return {".json", ListFile("data", areas)};
}

AssetFile ToAssetFile(const ResourceData& asset) {
    std::vector<std::string> entries;
    for (const auto& row : asset.data) entries.push_back(Compact(Cells(row)));
    return {".json", ListFile("data", entries)};
}

AssetFile ToAssetFile(const ResourceRateData& asset) {
    std::vector<std::string> entries;
    for (const auto& row : asset.resource) entries.push_back(Compact(Cells(row)));
    // The list's member is named "resource" here, while the other JSON tables use "data".
    return {".json", ListFile("resource", entries)};
}

AssetFile ToAssetFile(const ConditionTimeRemoteData& asset) {
    std::vector<std::string> entries;
    // The time goes through FloatNumber because a plain float would be widened to double and
    // written with extra digits.
    for (const CountDownInfo& info : asset.data)
        entries.push_back(Compact(Json{{"id", info.id}, {"time", FloatNumber(info.time)}}));
    return {".json", ListFile("data", entries)};
}

AssetFile ToAssetFile(const RawDataRemote& asset) {
    std::vector<std::string> entries;
    for (const RawData& raw : asset.data)
        entries.push_back(Compact(Json{{"id", raw.id},
                                       {"keyResourcesData", raw.keyResourcesData},
                                       {"idResourcesData", raw.idResourcesData}}));
    return {".json", ListFile("data", entries)};
}
