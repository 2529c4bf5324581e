#pragma once
// The save records of the player's progression besides object progress: abilities,
// player level, room upgrade types, the shop's daily free-ad counters, the fund's claims
// and the skins.
#include <map>
#include <string>
#include <vector>

#include "core/data/PlayerAbilityType.h"
#include "core/data/RewardType.h"
#include "core/save/JsonRecord.h"
#include "core/save/LocalDataKey.h"
#include "core/save/OrderedMap.h"

struct PlayerLevelConfig;

struct AbilitiesSaveData {
    int abilityLevelUnlock = 1;  // the last ability step bought; 1: none
    std::vector<int> abilitiesUnlocked;
};

class PlayerAbilitiesLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<AbilitiesSaveData> {
  public:
    AbilitiesSaveData DefaultData() override { return {}; }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::PLAYER_ABILITIES_SAVE;
    }
    void OnLoad(const std::string& path) override;

    void InitialAbilities();
    // 0, with a warning, when no bought step has that type.
    int GetAbilityValue(PlayerAbilityType type) const;
    void UnlockPassive(int step);
    int GetLevelUnlock() const { return data.abilityLevelUnlock; }
    virtual bool CheckCanUpgradeAbility(int tokens) const;

    std::map<int, int> abilitiesValues;  // ability type to its summed bonus
};

struct PlayerLevelData {
    int level = 1;
    int exp = 0;  // all experience ever earned
    std::string playerName = "Tumblerest";
    int monsterCoin = 0;
};

class PlayerLevelLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<PlayerLevelData> {
  public:
    PlayerLevelData DefaultData() override { return {}; }
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::PLAYER_LEVEL;
    }

    int GetCurrentLevel() const { return data.level; }
    int GetCurrentExp() const { return data.exp; }
    const std::string& GetName() const { return data.playerName; }
    std::shared_ptr<PlayerLevelConfig> GetCurrentLevelConfig() const;
    // The row of the next level, or the current row at the top level.
    std::shared_ptr<PlayerLevelConfig> GetNextLevelConfig() const;
    // Whether no level lies above the player's (false outside a game, without tables).
    bool IsTopLevel() const;
    void SetName(const std::string& name);
    void AddMonsterCoin(int amount);
    // Adds experience; at most one level a call. At the last level the experience is
    // saved and nothing is announced.
    void AddExp(int amount);
};

enum class ItemUpgradeRoomType { Normal01 = 0, Normal02 = 1, SpecialAds = 2 };
template <>
struct EnumNames<ItemUpgradeRoomType> {
    static constexpr std::pair<ItemUpgradeRoomType, const char*> values[] = {
        {ItemUpgradeRoomType::Normal01, "Normal01"},
        {ItemUpgradeRoomType::Normal02, "Normal02"},
        {ItemUpgradeRoomType::SpecialAds, "SpecialAds"}};
};

struct RoomTypeSaveData {
    std::string roomId;
    std::string roomType;  // an ItemUpgradeRoomType name
    ItemUpgradeRoomType GetType() const;
};

struct AllRoomTypeSaveData {
    OrderedMap<std::string, RoomTypeSaveData> rooms;
};

class RoomTypeLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<AllRoomTypeSaveData> {
  public:
    AllRoomTypeSaveData DefaultData() override { return {}; }
    std::string KeyData() override { return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::ROOM_TYPE; }
    void AddRoomType(const std::string& roomId, ItemUpgradeRoomType type);
    const RoomTypeSaveData* GetRoomTypeData(const std::string& roomId) const {
        return data.rooms.Find(roomId);
    }
};

struct ShopDailyOfferItemData {
    int dayReset = 0;  // day of the month of the last reset
    int amountFreeAdsGem = 3;
    int amountFreeAdsToken = 3;
    int amountFreeAdsCash = 3;
};

class ShopDailyOffersLocalData
    : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<ShopDailyOfferItemData> {
  public:
    ShopDailyOfferItemData DefaultData() override;
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::SHOP_DAILY_OFFERS;
    }
    void CheckResetData();
    int GetAmountFreeAds(RewardType type) const;
    void SetAmountFreeAds(RewardType type);
    bool CheckPackOfferAvailable() const;
};

struct FundRewardItemSaveData {
    bool free = false, pro = false, elite = false;
};

struct SunvaleFundSaveData {
    std::vector<FundRewardItemSaveData> rewards;
};

// Steps are the 1-based positions of the fund table's rows.
class SunvaleFundLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<SunvaleFundSaveData> {
  public:
    SunvaleFundSaveData DefaultData() override;
    std::string KeyData() override {
        return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::FUND_SAVE_DATA;
    }
    void OnLoad(const std::string& path) override;

    FundRewardItemSaveData GetFundRewardByLevel(int step) const;
    bool GetFreeRewardByLevel(int step) const { return GetFundRewardByLevel(step).free; }
    bool GetProRewardByLevel(int step) const { return GetFundRewardByLevel(step).pro; }
    bool GetEliteRewardByLevel(int step) const { return GetFundRewardByLevel(step).elite; }
    void ClaimFreeRewardByLevel(int step);
    void ClaimProRewardByLevel(int step);
    void ClaimEliteRewardByLevel(int step);

  private:
    FundRewardItemSaveData* Entry(int step, SunvaleFundSaveData& value) const;
};

struct SkinSaveData {
    std::string selectedSkinId;
    std::vector<std::string> unlockedSkinIds;
};

class SkinLocalData : public DataLoader::Runtime::ZendrikLocalData::JsonRecord<SkinSaveData> {
  public:
    SkinSaveData DefaultData() override;
    std::string KeyData() override { return DataLoader::Runtime::ZendrikLocalData::LocalDataKey::SKIN_DATA; }
    const std::string& GetSelectedSkinId() const { return data.selectedSkinId; }
    bool IsUnlockedSkin(const std::string& id) const;
    void SetSelectedSkinId(const std::string& id);
    void UnlockSkin(const std::string& id);
};
