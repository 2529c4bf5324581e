/*
 * Fills the feature tables' typed config objects from text rows. Each OnLoad runs the base load
 * first, because the walk over `data` needs the rows in place, and then copies cells by position
 * into a new shared object per row. Boosters take a second step: loaded rows wait in _itemsConfig
 * until CheckConfig finds their level condition met and files them by type in _config, which
 * GetBoosterItems reads. CheckConfig therefore belongs after OnLoad, and again whenever a level
 * has risen.
 */
#include "core/data/FeatureReaders.h"

#include <algorithm>

using DataLoader::Runtime::AddUnique;
using DataLoader::Runtime::Cells;
using DataLoader::Runtime::ForEachRow;

void BoosterRemoteLoader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    // Cells are read by position, so the numbers here must follow the sheet's column order;
    // inserting a column means renumbering the reads after it.
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<BoosterRequestConfig>();
        config->nameBooster = row.Text(0);
        config->type = row.Int(1);
        config->incomeMultiply = row.Float(2);
        config->increaseValue = row.Float(3);
        config->timeDuration = row.Float(4);
        config->gemCondition = row.Float(5);
        config->unlockCondition = row.Text(6);
        config->unlockConditionLevel = row.Int(7);
        config->timeCooldownSpawn = row.Float(8);
        config->timeCooldownDespawn = row.Float(9);
        config->title = row.Text(10);
        // Names are not compared at this point, so two rows with the same name both stay in this
        // list; AddConfig drops the repeat when it files them by type.
        _itemsConfig.push_back(config);
    });
}

// The bound is inclusive: at player level 5 a "player_level" row asking for 5 is added and one
// asking for 6 waits. An object at level -1 does not meet even a condition of level 0. Rows are
// only ever added, so one that became eligible stays listed if a level later drops.
void BoosterRemoteLoader::CheckConfig(int playerLevel,
                                      const std::function<int(const std::string&)>& objectLevel) {
    for (const auto& row : _itemsConfig) {
        const int reached =
            row->unlockCondition == "player_level" ? playerLevel : objectLevel(row->unlockCondition);
        if (reached >= row->unlockConditionLevel) AddConfig(row);
    }
}

// Makes repeated CheckConfig calls harmless: a name already listed under the type is not added
// again, and the first row with that name stays. The comparison is within one type, so the same
// name may stand under two types.
void BoosterRemoteLoader::AddConfig(const std::shared_ptr<BoosterRequestConfig>& row) {
    auto& list = _config[row->type];
    const bool present = std::any_of(list.begin(), list.end(),
                                     [&](const auto& item) { return item->nameBooster == row->nameBooster; });
    if (!present) list.push_back(row);
}

// A type gets its list together with its first row, so a non-null result holds at least one row.
// The pointer leads into _config, and a later CheckConfig can lengthen that same list; don't call
// it while iterating.
const std::vector<std::shared_ptr<BoosterRequestConfig>>* BoosterRemoteLoader::GetBoosterItems(
    int type) const {
    auto it = _config.find(type);
    return it == _config.end() ? nullptr : &it->second;
}

// Searches the loaded rows rather than the eligible ones, so the result does not depend on
// CheckConfig. With level 3, rows of this condition at levels 1 and 3 are returned and one at
// level 4 is not.
const std::vector<std::shared_ptr<BoosterRequestConfig>>& BoosterRemoteLoader::GetBoosterItem(
    const std::string& condition, int level) {
    _resultItemsBooster.clear();
    for (const auto& row : _itemsConfig)
        if (row->unlockCondition == condition && row->unlockConditionLevel <= level)
            _resultItemsBooster.push_back(row);
    return _resultItemsBooster;
}

void SpecialRequestReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<SpecialRequestConfig>();
        config->id = row.Text(0);
        config->itemRequest = row.Text(1);
        config->starEarn = row.Int(2);
        config->cashEarn = row.Int(3);
        config->unlockCondition = row.Text(4);
        config->unlockConditionLevel = row.Int(5);
        AddUnique(configs, row, 0, config->id, config);
    });
}

// An unknown id logs an error and yields null, so callers must test the result.
std::shared_ptr<SpecialRequestConfig> SpecialRequestReader::GetSpecialRequestConfig(
    const std::string& id) const {
    auto it = configs.find(id);
    if (it != configs.end()) return it->second;
    engine::log::Error("Can not find config id: {}", id);
    return nullptr;
}

void CollectionConfigReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<CollectionConfigData>();
        config->id = row.Text(0);
        config->hp = row.Float(1);
        config->atk = row.Float(2);
        config->hpMultiplier = row.Float(3);
        config->attackMultiplier = row.Float(4);
        config->attackId = row.Text(5);
        config->chargeId = row.Text(6);
        config->skillId = row.Text(7);
        AddUnique(configs, row, 0, config->id, config);
        // The map has no defined order; this second list keeps the table order for GetAll and
        // shares the same objects.
        rows.push_back(config);
    });
}

std::shared_ptr<CollectionConfigData> CollectionConfigReader::GetConfig(const std::string& id) const {
    auto it = configs.find(id);
    if (it != configs.end()) return it->second;
    engine::log::Error("Can not find Skin config of id: {}", id);
    return nullptr;
}

// Cell 3 is not read: the rewards come from cell 4 and the piece count from cell 5.
void CollectionDataReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<PuzzleCollectionConfigData>();
        config->id = row.Text(0);
        config->name = row.Text(1);
        config->customerID = row.Text(2);
        config->rewards = row.Text(4);
        config->pieces = row.Int(5);
        Add(row, 0, config);
    });
}

void CustomerConfigReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<CustomerConfigData>();
        config->id = row.Text(0);
        config->tip = row.Int(1);
        Add(row, 0, config);
    });
}

void SunvaleDailyQuestReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto quest = std::make_shared<SunvaleDailyQuestData>();
        quest->id = row.Text(0);
        quest->questId = row.Text(1);
        quest->questCondition = row.Int(2);
        quest->difficulty = row.Int(3);
        quest->rewardId = row.Text(4);
        quest->rewardAmount = row.Int(5);
        AddUnique(dailyQuestDatas, row, 0, quest->id, quest);
        // A linear search over a vector keeps the difficulties in order of first appearance, which
        // a map would sort. Rows of difficulty 2, 1, 2 give the group 2 with two quests, then the
        // group 1 with one.
        auto group = std::find_if(difficultQuestDatas.begin(), difficultQuestDatas.end(),
                                  [&](const auto& entry) { return entry.first == quest->difficulty; });
        if (group == difficultQuestDatas.end()) {
            difficultQuestDatas.push_back({quest->difficulty, {}});
            // The push_back may have moved the vector's storage, which invalidates `group`, so the
            // iterator is taken again from the new last element.
            group = difficultQuestDatas.end() - 1;
        }
        group->second.push_back(quest);
    });
}

// A miss is silent here, unlike the lookups above that log an error.
std::shared_ptr<SunvaleDailyQuestData> SunvaleDailyQuestReader::GetQuest(const std::string& id) const {
    auto it = dailyQuestDatas.find(id);
    return it == dailyQuestDatas.end() ? nullptr : it->second;
}

void OfflineEarningConfigReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<OfflineEarningConfig>();
        config->id = row.Text(0);
        config->incomeMultiplier = row.Float(1);
        config->maxTimeEarning = row.Int(2);
        config->gemCost = row.Int(3);
        Add(row, 0, config);
    });
}

void TokenOfferConfigReader::OnLoad(const std::string& path) {
    RowTableReader::OnLoad(path);
    ForEachRow(data, [&](const Cells& row) {
        auto config = std::make_shared<TokenOfferConfig>();
        config->id = row.Text(0);
        config->amount = row.Int(1);
        config->gemCost = row.Int(2);
        if (config->amount <= 0) row.Fail(1, "a pack must hold at least one token");
        Add(row, 0, config);
    });
}

// The levels come from the save holder; an object without progress counts as level -1.
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

// Without a save holder or player level data nothing is added, and a later call can still pick the
// rows up. The lambda holds a plain pointer to the save holder, which is enough because it is used
// only during this call.
void BoosterRemoteLoader::CheckConfig() {
    GameDataController* saves = SingletonSceneScript<GameDataController>::Instance();
    if (!saves || !saves->PlayerLevelLocalData()) return;
    const int playerLevel = saves->PlayerLevelLocalData()->GetCurrentLevel();
    CheckConfig(playerLevel, [saves](const std::string& id) {
        return saves->ObjectInformationLocalData()->GetObjectInformation(id).level;
    });
}
