/*
 * Reads the typed JSON tables into their structs, one LoadAsset overload for each table type. Each
 * overload parses the file through ReadJson, empties the target and walks the "data" list,
 * fetching members with Field and nested lists with Array. Absent members fall back to defaults,
 * while members of the wrong type raise TableError. These errors carry row -1, which the message
 * shows as row 0, because JSON has no table rows.
 */
#include "core/data/TypedAssets.h"

#include <nlohmann/json.hpp>

#include "core/data/AreaConfigReader.h"
#include "core/data/EnumNames.h"

namespace DataLoader::Runtime {
namespace {

using Json = nlohmann::ordered_json;

Json ReadJson(const std::string& path) {
    const std::string file = "Data/" + path + ".json";
    // The last argument turns parse exceptions off: bad text yields a discarded value, which the
    // next line turns into a TableError naming the file.
    Json json = Json::parse(ReadTable(file), nullptr, false);
    if (json.is_discarded()) throw TableError(file, -1, 0, "not valid JSON");
    return json;
}

template <typename T>
T Field(const Json& object, const char* name, const std::string& table, T fallback = {}) {
    // An absent member is not an error: the caller gets the fallback, or an empty or zero value
    // when none is given.
    if (!object.is_object() || !object.contains(name)) return fallback;
    try {
        return object.at(name).get<T>();
    } catch (const std::exception& error) {
        throw TableError(table, -1, 0, std::string("member \"") + name + "\": " + error.what());
    }
}

const Json& Array(const Json& object, const char* name, const std::string& table) {
    // The result is a reference, so the empty list must outlive the call; a local one would dangle
    // in the caller's loop.
    static const Json empty = Json::array();
    if (!object.is_object() || !object.contains(name)) return empty;
    if (!object.at(name).is_array())
        throw TableError(table, -1, 0, std::string("member \"") + name + "\" is not a list");
    return object.at(name);
}

}  // namespace

void LoadAsset(const std::string& path, ActionsDataRemote& data) {
    const Json json = ReadJson(path);
    // Emptied only after the file has parsed, so invalid JSON throws while the old contents are
    // still in place.
    data = {};
    for (const Json& item : Array(json, "data", path))
        data.data.push_back(
            {Field<std::string>(item, "id", path), Field<std::string>(item, "behaviorScript", path)});
}

void LoadAsset(const std::string& path, CharactersDataRemote& data) {
    const Json json = ReadJson(path);
    data = {};
    for (const Json& item : Array(json, "data", path)) {
        ElementCharactersData element;
        element.id = Field<std::string>(item, "id", path);
        // Without "baseInfo" an empty object stands in, and the reads below then give empty texts
        // and no levels.
        const Json base = item.value("baseInfo", Json::object());
        element.baseInfo.id = Field<std::string>(base, "id", path);
        element.baseInfo.nameCharacters = Field<std::string>(base, "nameCharacters", path);
        for (const Json& level : Array(base, "dataLevel", path)) {
            CharactersBaseLevelData entry;
            entry.level = Field<int>(level, "level", path);
            entry.speed = Field<double>(level, "speed", path);
            entry.actions.data =
                Field<std::vector<std::string>>(level.value("actions", Json::object()), "data", path);
            element.baseInfo.dataLevel.push_back(std::move(entry));
        }
        data.data.push_back(std::move(element));
    }
}

void LoadAsset(const std::string& path, LevelDataRemote& data) {
    const Json json = ReadJson(path);
    data = {};
    for (const Json& item : Array(json, "data", path))
        data.data.push_back({Field<int>(item, "level", path), Field<int>(item, "conditionExp", path)});
}

void LoadAsset(const std::string& path, RoomDataRemote& data) {
    const Json json = ReadJson(path);
    data = {};
    for (const Json& area : Array(json, "data", path)) {
        AreaRoom areaRoom;
        areaRoom.id = Field<std::string>(area, "id", path);
        for (const Json& room : Array(area, "lstRoom", path)) {
            RoomInfo info;
            info.id = Field<std::string>(room, "id", path);
            info.costUpgrade = Field<std::vector<int>>(room, "costUpgrade", path);
            info.starEarn = Field<std::vector<int>>(room, "starEarn", path);
            info.starEarnAds = Field<std::vector<int>>(room, "starEarnAds", path);
            info.moneyMultiply = Field<std::vector<int>>(room, "moneyMultiply", path);
            // A condition that names no level asks for level 1, not 0.
            for (const Json& condition : Array(room, "upgradeConditions", path))
                info.upgradeConditions.push_back({Field<std::string>(condition, "idCondition", path),
                                                  Field<int>(condition, "levelCondition", path, 1)});
            // Stored as a number, not a name; an absent member gives 0, which is Left.
            info.directionType = static_cast<RoomDirectionType>(Field<int>(room, "directionType", path));
            areaRoom.lstRoom.push_back(std::move(info));
        }
        data.data.push_back(std::move(areaRoom));
    }
}

}  // namespace DataLoader::Runtime
