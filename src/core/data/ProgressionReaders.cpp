/*
 * Builds the growth tables' lookup structures from text rows and answers queries on them. Each
 * OnLoad runs the base load, then turns every row of `data` into a typed entry, in most readers a
 * shared object registered under its key through AddUnique. Lookups by key go through the local
 * Find, which logs a miss and returns null. The ability, fund and skin readers also keep their
 * rows in table order, sharing the objects with the map.
 */
#include "core/data/ProgressionReaders.h"

using DataLoader::Runtime::AddUnique;
using DataLoader::Runtime::Cells;
using DataLoader::Runtime::ForEachRow;

namespace {

// Works for the ordered and the unordered maps alike, as long as the mapped type can be made from
// nullptr, as shared_ptr can. The text is passed as an argument to "{}" and not as the format
// itself, so braces inside an id are printed as they stand. Callers build missText before the
// search, so it costs a string even on a hit.
template <typename Map, typename Key>
auto Find(const Map& map, const Key& key, const std::string& missText) -> typename Map::mapped_type {
    auto it = map.find(key);
    if (it != map.end()) return it->second;
    engine::log::Error("{}", missText);
    return nullptr;
}

}  // namespace

void OtherRoomUnlockReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<OtherRoomUnlockConfig>();
        config->id = row.Text(0);
        config->unlockConditionId = row.Text(1);
        config->unlockConditionLevel = row.Int(2);
        config->unlockCost = row.Int(3);
        config->starEarn = row.Int(4);
        config->numberOfUse = row.Int(5);
        config->earnCash = row.Int(6);
        config->interactDuration = row.Float(7);
        config->directionType = row.Enum<RoomDirectionType>(8);
        AddUnique(configs, row, 0, config->id, config);
    });
}

std::shared_ptr<OtherRoomUnlockConfig> OtherRoomUnlockReader::GetOtherRoomConfig(
    const std::string& id) const {
    return Find(configs, id, "Can not find config id: " + id);
}

void NPCDefinitionReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<NPCDefinitionConfig>();
        config->id = row.Text(0);
        config->speed = row.Float(1);
        config->cleanDuration = row.Float(2);
        config->maxCarryItem = row.Int(3);
        config->interactDuration = row.Float(4);
        AddUnique(npcDefinitionConfigs, row, 0, config->id, config);
    });
}

std::shared_ptr<NPCDefinitionConfig> NPCDefinitionReader::GetNpcDefinitionConfig(
    const std::string& id) const {
    return Find(npcDefinitionConfigs, id, "Can not find NPCDefinitionConfig id: " + id);
}

void NPCUnlockReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<NPCUnlockConfig>();
        config->id = row.Text(0);
        config->type = row.Text(1);
        // The first cost is read in every row, while cells 3 to 5 add one only where present, so
        // the list holds one to four entries. Costs of 100 and 200 alone give a list of size 2,
        // whose entry 1 is the 200 for going from level 1 to 2.
        config->npcCosts.push_back(row.Int(2));
        for (size_t column = 3; column <= 5; ++column)
            if (row.Has(column)) config->npcCosts.push_back(row.Int(column));
        if (row.Has(6)) config->assignRooms = row.List(6);
        // Conditions are pairs of an id cell and the level cell after it. The pair in cells 10 and
        // 11 is read in every row; those starting at 12, 14 and 16 count only when their id cell
        // is present, which gives one to four conditions. Cells 7 to 9 are not read.
        config->conditionUnlockLevel.push_back({row.Text(10), row.Int(11)});
        for (size_t column = 12; column <= 16; column += 2)
            if (row.Has(column))
                config->conditionUnlockLevel.push_back({row.Text(column), row.Int(column + 1)});
        AddUnique(configs, row, 0, config->id, config);
    });
}

std::shared_ptr<NPCUnlockConfig> NPCUnlockReader::GetNPCUnlockConfig(const std::string& id) const {
    return Find(configs, id, "Can not find config type: " + id);
}

void ExpandAreasReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<ExpandAreasConfig>();
        // The key of this table sits in cell 1, and cell 0 is not read; the column number handed
        // to AddUnique below has to match.
        config->id = row.Text(1);
        config->playerLevelCondition = row.Int(2);
        config->cost = row.Int(3);
        AddUnique(configs, row, 1, config->id, config);
    });
}

std::shared_ptr<ExpandAreasConfig> ExpandAreasReader::GetExpandAreasConfig(const std::string& id) const {
    return Find(configs, id, "Can not find config id: " + id);
}

void RoomLevelConfigReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<RoomLevelConfig>();
        config->level = row.Int(0);
        config->checkinCash = row.Int(1);
        config->checkoutCash = row.Int(2);
        config->sleepDuration = row.Float(3);
        AddUnique(configs, row, 0, config->level, config);
    });
}

std::shared_ptr<RoomLevelConfig> RoomLevelConfigReader::GetRoomLevelConfig(int level) const {
    return Find(configs, level, "Can not find config level: " + std::to_string(level));
}

void IncomeRemoteLoader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) { itemsConfig.push_back({row.Text(0), row.Int(1), row.Int(2)}); });
}

// The type is searched for anywhere inside the id, so "Room" matches "Room_12". Table order
// decides between several matches: if "Room" stands before "RoomBig" at the same level,
// "RoomBig_1" gets the income of "Room". A result of 0 can mean no match or a row whose income is
// 0.
int IncomeRemoteLoader::GetValueIncomeByIdType(const std::string& id, int level) const {
    for (const IncomeRequestConfig& row : itemsConfig)
        if (id.find(row.type) != std::string::npos && row.level == level) return row.income;
    return 0;
}

void PlayerAbilitiesReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<PlayerAbilityConfig>();
        config->id = row.Int(0);
        config->levelCondition = row.Int(1);
        config->description = row.Text(2);
        config->increaseAmount = row.Int(3);
        config->cost = row.Int(4);
        config->abilityLevel = row.Int(5);
        // Keyed by the step in cell 1 and not by the ability id in cell 0, since one ability can
        // have several steps.
        AddUnique(configs, row, 1, config->levelCondition, config);
        rows.push_back(config);
        // A row that carries an ability type's definition in cells 7 and 8.
        if (row.Has(7)) definitions[row.Int(7)] = {row.Int(7), row.size() > 8 ? row.Text(8) : std::string()};
    });
}

// The description is filled in at lookup and not while loading, because the row that defines an
// ability type may come after the steps that use it. When no definition exists for the type, the
// row keeps its own text. Rows obtained from GetAllAbilities are the same objects, so they show
// the replaced text only once their step has been looked up here.
std::shared_ptr<PlayerAbilityConfig> PlayerAbilitiesReader::GetPlayerAbilityConfig(int step) const {
    auto config = Find(configs, step, "Can not find config id: " + std::to_string(step));
    if (!config) return nullptr;
    if (auto it = definitions.find(config->id); it != definitions.end())
        config->description = it->second.description;
    return config;
}

void PlayerLevelConfigReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto level = std::make_shared<PlayerLevelConfig>();
        level->level = row.Int(0);
        level->exp = row.Int(1);
        level->tokenReward = row.Int(2);
        level->cashReward = row.Int(3);
        level->gemCondition = row.Int(4);
        level->hasNewVehicle = row.Bool(5);
        level->hasNewDesign = row.Bool(6);
        level->hasMoreSpace = row.Bool(7);
        level->hasNewClub = row.Bool(8);
        level->hasNewSkin = row.Bool(9);
        // Cell 10 may be missing: a row of ten cells, 0 to 9, leaves the customer id empty.
        if (row.size() > 10) level->newCustomerID = row.Text(10);
        AddUnique(config, row, 0, level->level, level);
    });
}

std::shared_ptr<PlayerLevelConfig> PlayerLevelConfigReader::GetPlayerLevelConfig(int level) const {
    return Find(config, level, "Can not find Player level config of level: " + std::to_string(level));
}

void SunvaleFundConfigReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<SunvaleFundConfig>();
        config->levelCondition = row.Int(0);
        config->freeRewardId = row.Text(1);
        config->freeReward = row.Text(2);
        config->proRewardId = row.Text(3);
        config->proReward = row.Text(4);
        config->eliteRewardId = row.Text(5);
        config->eliteReward = row.Text(6);
        AddUnique(configs, row, 0, config->levelCondition, config);
        // The list and the map hold the same object, so a change made through one shows in the
        // other.
        rows.push_back(config);
    });
}

void SkinConfigReader::OnLoad(const std::string& path) {
    RowReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto skin = std::make_shared<SkinConfig>();
        skin->id = row.Text(0);
        skin->skinName = row.Text(1);
        skin->incomeBonus = row.Int(2);
        // The call is made only for its check, and its result is dropped; the config keeps the
        // cell's text, because SkinConfig::IsBuyAble compares text.
        row.Enum<SkinUnlockType>(3);  // must name an unlock type
        skin->unlockCondition = row.Text(3);
        skin->unlockConditionAmount = row.Int(4);
        AddUnique(config, row, 0, skin->id, skin);
        rows.push_back(skin);
    });
}
