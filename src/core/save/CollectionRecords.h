#pragma once
// The save records of the collecting side: owned monsters and pets, the guest kinds the
// inn receives, the puzzle collections with their quest, the unused cleaner record, and
// the small records of the tutorial step, the daily quests and the last exit time.
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/data/DateTime.h"
#include "core/save/JsonRecord.h"
#include "core/save/LocalDataKey.h"
#include "core/save/OrderedMap.h"

struct SunvaleDailyQuestData;

struct MonsterCollectionData {
    OrderedMap<std::string, int> monsterLevels;
    std::vector<std::string> petList;
    bool hasNew = false;
    int bossLevelOffset = 1;
};

class MonsterLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<MonsterCollectionData> {
  public:
    MonsterCollectionData DefaultData() override;
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::MONSTER_COLLECTION_DATA;
    }
    bool HasMonster(const std::string& id) const { return data.monsterLevels.Contains(id); }
    int GetMonsterLevel(const std::string& id) const;
    const OrderedMap<std::string, int>& GetMonsterCollections() const { return data.monsterLevels; }
    int GetHighestPetLevel() const;
    bool HasNew() const { return data.hasNew; }
    int GetBossLevel() const { return data.bossLevelOffset; }
    bool AddMonsterLevel(const std::string& id, int levelUp);
    void ChangeNew(bool value);
    void ChangePet(const std::vector<std::string>& pets);
    std::string GetPetByIndex(int index) const;
    void AddBossLevel(int amount);
    void ResetBossLevel();
};

struct MonsterGachaData {
    std::vector<std::string> monsterOwnerList;
    std::vector<std::string> areaUnlockedList;
};

namespace LocalData {

class MonsterGacha : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<MonsterGachaData> {
  public:
    void AddMonster(const std::string& id);
    bool AddAreaUnlocked(const std::string& areaId);
    bool CheckExistAreaUnlocked(const std::string& areaId) const;
    bool CheckExistsCustomer(const std::string& id) const;
    std::string GetCustomerPath(const std::string& id) const { return customerResourcePath + id; }
    // The path of an owned guest kind, drawn uniformly.
    std::string GetRandomCustomer();

    std::string customerResourcePath = "Customers/";
};

class CustomerGachaLocalData : public MonsterGacha {
  public:
    MonsterGachaData DefaultData() override;
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::CUSTOMER_OWNER;
    }
};

}  // namespace LocalData

struct QuestElement {
    std::string questId;  // the quest's row id
    int value = 0;
    bool isClaim = false;
};

struct CollectionItemData {
    std::string id;
    bool isCompleted = false;
    bool isFirstOpen = false;
    std::vector<int> unlockedPieces;  // 1: unlocked
    std::vector<int> correctPieces;   // 1: lies in its place
};

struct CollectionSaveData {
    OrderedMap<std::string, CollectionItemData> saveData;
    QuestElement quest;
    int currentQuest = 1;
};

class CollectionLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<CollectionSaveData> {
  public:
    static constexpr const char* questID = "Puzze_";

    CollectionSaveData DefaultData() override;
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::COLLECTION_SAVE_DATA;
    }
    CollectionItemData* GetCollectionData(const std::string& id);
    // The first collection not completed, or null when all are.
    CollectionItemData* GetCurrentCollection();
    bool IsUnlockAllPieces();
    void AddNewPieces(int amount);
    void CompleteCollection(const std::string& id);
    void ChangeCollectionQuest();
    void AddQuestObjective(int amount);
    int GetQuestObjective() const { return data.quest.value; }
    std::shared_ptr<SunvaleDailyQuestData> GetCurrentQuestConfig() const;
    bool IsClaimQuest() const { return data.quest.isClaim; }
    bool IsCompletedQuest() const;
    int ClaimQuestReward();
    // Saves the value as it stands in memory (after piece changes).
    void SaveCurrent() { Save(data); }
};

struct CleanerNPCData {};
struct CleanerMonsterData {
    OrderedMap<std::string, CleanerNPCData> cleanerNpcList;
};

class CleanerMonsterLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<CleanerMonsterData> {
  public:
    CleanerMonsterData DefaultData() override { return {}; }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::CLEANER_OWNER;
    }
};

// The current tutorial step; 18 means finished. Every change announces the step.
class TutorialLocalData : public DataLoader::Runtime::ZendrikLocalData::PlayerPrefNumber<int> {
  public:
    int DefaultData() override { return 0; }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::TUTORIAL_SAVE;
    }
    void Save(int value) override;
    // Only the steps 0 to 18 are ever stored; any other number is treated as damaged.
    bool Decode(const std::string& text, int& value) const override {
        int read = 0;
        if (!PlayerPrefNumber<int>::Decode(text, read) || read < 0 || read > 18) return false;
        value = read;
        return true;
    }
    int GetTutorialIndex() const { return data; }
    bool PassTutorial();
};

// The last exit time as date-time ticks; defaults to now (not stored).
class OfflineEarningLocalData : public DataLoader::Runtime::ZendrikLocalData::PlayerPrefNumber<long long> {
  public:
    static constexpr const char* OFFLINE_EARNING_DATA_KEY = "OfflineEarningData";
    long long DefaultData() override { return DateTime::Now().ticks; }
    std::string KeyData() override { return OFFLINE_EARNING_DATA_KEY; }
    void SetOfflineEarning() { Save(DateTime::Now().ticks); }
};

struct DailyQuest {
    OrderedMap<std::string, QuestElement> QuestElements;
    long long startDate = 0;  // ticks of the local midnight starting the draw's day
    int currentExp = 0;
    std::vector<int> rewardsReceived;
    std::vector<int> boosterTrials;
};

class SunvaleDailyQuestLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<DailyQuest> {
  public:
    DailyQuest DefaultData() override { return InitialDailyQuest(true); }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::DAILY_QUEST;
    }
    void OnLoad(const std::string& path) override;

    DailyQuest InitialDailyQuest(bool isNewDay);
    void ResetDailyQuest(bool isNewDay);
    void AddObjectiveToQuest(const std::string& questId, int value);
    void CompleteQuest(const QuestElement& questElement);
    bool IsCompleteQuest(const std::string& questId) const;
    bool IsClaimedQuest(const std::string& questId) const;
    std::vector<QuestElement> GetDailyQuestElements() const;
    long long GetTime() const { return data.startDate; }
    int GetDailyExp() const { return data.currentExp; }
    void AddReceiveReward(int expPoint);
    bool CheckReceiveReward(int expPoint) const;
    void AddBoosterTrial(int type);
};
