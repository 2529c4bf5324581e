/*
 * Declares the config rows of the growth tables and one reader per table. A reader's OnLoad fills
 * its public containers, and its lookups then hand out shared pointers to the very objects stored
 * there, so a change made by one holder is seen by all. Until OnLoad has run, the containers are
 * empty: keyed lookups miss and lists come back empty. Readers that return whole tables keep a
 * private list in table order beside the map.
 */
#pragma once
// The row tables that drive the inn's growth: side rooms, staff kinds and slots, areas,
// room levels, income, abilities, player levels, the fund and skins.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/DataReader.h"
#include "core/data/RoomDirectionType.h"

using RowReader = DataLoader::Runtime::DataReader<DataLoader::Runtime::RowContainerData>;

// One side room: what unlocks it, what it costs and earns, and how long and from which side it is
// used.
struct OtherRoomUnlockConfig {
    std::string id, unlockConditionId;
    int unlockConditionLevel = 0, unlockCost = 0, starEarn = 0, numberOfUse = 0, earnCash = 0;
    float interactDuration = 0;
    RoomDirectionType directionType = RoomDirectionType::Left;
};

class OtherRoomUnlockReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<OtherRoomUnlockConfig> GetOtherRoomConfig(const std::string& id) const;
    std::unordered_map<std::string, std::shared_ptr<OtherRoomUnlockConfig>> configs;
};

struct NPCDefinitionConfig {
    std::string id;
    float speed = 0, cleanDuration = 0;
    int maxCarryItem = 0;
    float interactDuration = 0;
};

class NPCDefinitionReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<NPCDefinitionConfig> GetNpcDefinitionConfig(const std::string& id) const;
    std::unordered_map<std::string, std::shared_ptr<NPCDefinitionConfig>> npcDefinitionConfigs;
};

// An id and the level that goes with it; NPCUnlockConfig holds one or more of these.
struct NPCUnlockCondition {
    std::string id;
    int level = 0;
};

// One staff slot. After loading, npcCosts and conditionUnlockLevel have at least one entry each,
// while assignRooms is empty when the row names no rooms.
struct NPCUnlockConfig {
    std::string id, type;
    // Index this with the current level only after checking the size: with three costs the valid
    // levels are 0 to 2.
    std::vector<int> npcCosts;  // entry n: the step from level n to n + 1
    std::vector<std::string> assignRooms;
    std::vector<NPCUnlockCondition> conditionUnlockLevel;
};

class NPCUnlockReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<NPCUnlockConfig> GetNPCUnlockConfig(const std::string& id) const;
    std::unordered_map<std::string, std::shared_ptr<NPCUnlockConfig>> configs;
};

struct ExpandAreasConfig {
    std::string id;
    int playerLevelCondition = 0, cost = 0;
};

class ExpandAreasReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<ExpandAreasConfig> GetExpandAreasConfig(const std::string& id) const;
    std::unordered_map<std::string, std::shared_ptr<ExpandAreasConfig>> configs;
};

// The defaults describe a level 1 room with no cash and a sleep duration of 1; loading overwrites
// all four fields.
struct RoomLevelConfig {
    int level = 1, checkinCash = 0, checkoutCash = 0;
    float sleepDuration = 1;
};

class RoomLevelConfigReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::shared_ptr<RoomLevelConfig> GetRoomLevelConfig(int level) const;
    // Ordered by level, so iterating runs from the lowest level to the highest whatever the table
    // order.
    std::map<int, std::shared_ptr<RoomLevelConfig>> configs;
};

// The type is a piece of text looked for inside an object id, not a complete id.
struct IncomeRequestConfig {
    std::string type;
    int level = 0, income = 0;
};

class IncomeRemoteLoader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    // The income of the first row whose type occurs in the id and whose level matches; 0 when none.
    int GetValueIncomeByIdType(const std::string& id, int level) const;
    // Kept as a plain list because the lookup depends on row order: the first matching row wins,
    // so sorting it could change incomes.
    std::vector<IncomeRequestConfig> itemsConfig;
};

// One purchasable step of an ability. Several steps may share an id, while levelCondition tells
// them apart.
struct PlayerAbilityConfig {
    int id = 0;              // the PlayerAbilityType value
    int levelCondition = 0;  // the step number (key)
    std::string description;
    int increaseAmount = 0, cost = 0, abilityLevel = 0;
};

// The text shared by the steps of one ability type; it takes precedence over a step's own
// description in GetPlayerAbilityConfig.
struct PlayerAbilityDefinition {
    int id = 0;
    std::string description;
};

class PlayerAbilitiesReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    // The step's row, its description replaced by its ability type's (the shared row changes).
    std::shared_ptr<PlayerAbilityConfig> GetPlayerAbilityConfig(int step) const;
    // Copies the list but not the rows: adding to or removing from the result leaves the reader
    // alone, while editing a row changes it for everyone.
    std::vector<std::shared_ptr<PlayerAbilityConfig>> GetAllAbilities() const { return rows; }
    std::map<int, std::shared_ptr<PlayerAbilityConfig>> configs;
    // Keyed by ability type, not by step. If several rows define the same type, the last one read
    // stays.
    std::map<int, PlayerAbilityDefinition> definitions;

  private:
    std::vector<std::shared_ptr<PlayerAbilityConfig>> rows;
};

struct PlayerLevelConfig {
    int level = 0, exp = 0, tokenReward = 0, cashReward = 0, gemCondition = 0;
    bool hasNewVehicle = false, hasNewDesign = false, hasMoreSpace = false, hasNewClub = false,
         hasNewSkin = false;
    // Empty when the row has no such cell.
    std::string newCustomerID;
};

class PlayerLevelConfigReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    // Null, with a logged error, beyond the last row.
    std::shared_ptr<PlayerLevelConfig> GetPlayerLevelConfig(int level) const;
    // Whether the table has a row for `level`; asks without logging, for callers that
    // expect to pass the last row (the top level).
    bool HasPlayerLevelConfig(int level) const { return config.count(level) > 0; }
    std::map<int, std::shared_ptr<PlayerLevelConfig>> config;
};

// One fund step, with a reward id and a reward text for each of the free, pro and elite tracks.
// The rewards stay text here, even where they hold an amount.
struct SunvaleFundConfig {
    int levelCondition = 0;
    std::string freeRewardId, freeReward, proRewardId, proReward, eliteRewardId, eliteReward;
};

class SunvaleFundConfigReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::vector<std::shared_ptr<SunvaleFundConfig>> GetAllFundConfig() const { return rows; }
    std::map<int, std::shared_ptr<SunvaleFundConfig>> configs;

  private:
    std::vector<std::shared_ptr<SunvaleFundConfig>> rows;
};

// The names must match the table's spelling including case, as EnumFromName compares exactly:
// "gem" would not find Gem.
enum class SkinUnlockType { Dollar = 0, Gem = 1, Map = 2, Club_Fund_Level = 3 };
template <>
struct EnumNames<SkinUnlockType> {
    static constexpr std::pair<SkinUnlockType, const char*> values[] = {
        {SkinUnlockType::Dollar, "Dollar"},
        {SkinUnlockType::Gem, "Gem"},
        {SkinUnlockType::Map, "Map"},
        {SkinUnlockType::Club_Fund_Level, "Club_Fund_Level"}};
};

// One skin; unlockConditionAmount is read together with unlockCondition, which says what the
// amount counts.
struct SkinConfig {
    std::string id, skinName;
    int incomeBonus = 0;
    std::string unlockCondition;  // a SkinUnlockType name
    int unlockConditionAmount = 0;
    // True for Gem skins alone; Dollar, Map and Club_Fund_Level give false. Renaming Gem in the
    // table means changing this text too.
    bool IsBuyAble() const { return unlockCondition == "Gem"; }
};

class SkinConfigReader : public RowReader {
  public:
    void OnLoad(const std::string& path) override;
    std::vector<std::shared_ptr<SkinConfig>> GetAllSkinConfig() const { return rows; }
    // For lookup by id; it has no defined order, so lists shown in table order should come from
    // GetAllSkinConfig.
    std::unordered_map<std::string, std::shared_ptr<SkinConfig>> config;

  private:
    std::vector<std::shared_ptr<SkinConfig>> rows;
};
