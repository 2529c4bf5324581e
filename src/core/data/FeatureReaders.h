#pragma once
// The row tables of the features around the inn: boosters, special requests, battle
// monsters, puzzle collections, guest kinds, daily quests, offline earnings and the
// token offer.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/DataReader.h"

using RowContainer = DataLoader::Runtime::RowContainerData;
using RowTableReader = DataLoader::Runtime::DataReader<RowContainer>;

struct BoosterRequestConfig {
    std::string nameBooster;
    int type = 0;
    float incomeMultiply = 0, increaseValue = 0, timeDuration = 0, gemCondition = 0;
    std::string unlockCondition;  // "player_level" or an object id
    int unlockConditionLevel = 0;
    float timeCooldownSpawn = 0, timeCooldownDespawn = 0;
    std::string title;
};

class BoosterRemoteLoader : public RowTableReader {
  public:
    void OnLoad(const std::string& path) override;
    // Adds the rows that have become eligible; reads the player's and the objects' levels.
    void CheckConfig();
    // The same with the levels handed in (an object without progress is at level -1).
    void CheckConfig(int playerLevel, const std::function<int(const std::string&)>& objectLevel);
    // The eligible rows of a type, or null when it has none yet.
    const std::vector<std::shared_ptr<BoosterRequestConfig>>* GetBoosterItems(int type) const;
    // Every row with this condition and a level up to `level`; one shared list, overwritten by each call.
    const std::vector<std::shared_ptr<BoosterRequestConfig>>& GetBoosterItem(const std::string& condition,
                                                                             int level);
    const std::vector<std::shared_ptr<BoosterRequestConfig>>& itemsConfig() const { return _itemsConfig; }

  private:
    void AddConfig(const std::shared_ptr<BoosterRequestConfig>& row);
    std::vector<std::shared_ptr<BoosterRequestConfig>> _itemsConfig;
    std::map<int, std::vector<std::shared_ptr<BoosterRequestConfig>>> _config;
    std::vector<std::shared_ptr<BoosterRequestConfig>> _resultItemsBooster;
};

struct SpecialRequestConfig {
    std::string id, itemRequest;
    int starEarn = 0, cashEarn = 0;
    std::string unlockCondition;
    int unlockConditionLevel = 0;
};

class SpecialRequestReader : public RowTableReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<SpecialRequestConfig> GetSpecialRequestConfig(const std::string& id) const;
    std::unordered_map<std::string, std::shared_ptr<SpecialRequestConfig>> configs;
};

struct CollectionConfigData {
    std::string id;
    float hp = 0, atk = 0, hpMultiplier = 1, attackMultiplier = 1;
    std::string attackId, chargeId, skillId;
};

class CollectionConfigReader : public RowTableReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<CollectionConfigData> GetConfig(const std::string& id) const;
    std::vector<std::shared_ptr<CollectionConfigData>> GetAll() const { return rows; }
    std::unordered_map<std::string, std::shared_ptr<CollectionConfigData>> configs;

  private:
    std::vector<std::shared_ptr<CollectionConfigData>> rows;
};

struct PuzzleCollectionConfigData {
    std::string id, name, customerID, rewards;
    int pieces = 0;
};

class CollectionDataReader
    : public DataLoader::Runtime::DataDictionaryReader<RowContainer, PuzzleCollectionConfigData> {
  public:
    void OnLoad(const std::string& path) override;
};

struct CustomerConfigData {
    std::string id;
    int tip = 0;
};

class CustomerConfigReader
    : public DataLoader::Runtime::DataDictionaryReader<RowContainer, CustomerConfigData> {
  public:
    void OnLoad(const std::string& path) override;
};

struct SunvaleDailyQuestData {
    std::string id, questId;  // questId: the bus topic counted, and the text term
    int questCondition = 0, difficulty = 0;
    std::string rewardId;
    int rewardAmount = 0;
};

class SunvaleDailyQuestReader : public RowTableReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<SunvaleDailyQuestData> GetQuest(const std::string& id) const;
    std::unordered_map<std::string, std::shared_ptr<SunvaleDailyQuestData>> dailyQuestDatas;
    // Difficulty to its rows in table order; difficulties in order of first appearance.
    std::vector<std::pair<int, std::vector<std::shared_ptr<SunvaleDailyQuestData>>>> difficultQuestDatas;
};

struct OfflineEarningConfig {
    std::string id;
    float incomeMultiplier = 0;
    int maxTimeEarning = 0;  // minutes
    int gemCost = 0;
};

class OfflineEarningConfigReader
    : public DataLoader::Runtime::DataDictionaryReader<RowContainer, OfflineEarningConfig> {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<OfflineEarningConfig> GetDefaultConfig() { return GetConfig("1"); }
};

struct TokenOfferConfig {
    std::string id;
    int amount = 0, gemCost = 0;
};

class TokenOfferConfigReader
    : public DataLoader::Runtime::DataDictionaryReader<RowContainer, TokenOfferConfig> {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<TokenOfferConfig> GetDefaultConfig() { return GetConfig("1"); }
};
