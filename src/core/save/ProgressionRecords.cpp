/*
 * Converts six progression records to and from JSON and holds the rules for changing them. A
 * change usually copies `data`, edits the copy and passes it to Save, which replaces `data` and
 * writes the store. Observers are told after that, except in AddExp, where the notices precede the
 * write. Abilities, levels and the fund also depend on the config tables, so their methods handle
 * the case where no DataConfigLoader exists.
 */
#include "core/save/ProgressionRecords.h"

#include <algorithm>
#include <limits>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/DateTime.h"
#include "core/save/JsonFields.h"
#include "core/save/PlayerLevelEvents.h"

namespace DataLoader::Runtime::ZendrikLocalData {

template <>
std::string EncodeRecord(const AbilitiesSaveData& value) {
    // The member names are the save format: DecodeRecord looks up the same strings, so renaming
    // one cuts off values already stored.
    return Json{{"abilityLevelUnlock", value.abilityLevelUnlock},
                {"abilitiesUnlocked", value.abilitiesUnlocked}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, AbilitiesSaveData& value) {
    const Json json = ParseObject(text);
    // Resets to the struct's defaults before reading, so a member that Read leaves alone means
    // step 1 and an empty list, not leftovers of the object passed in.
    value = {};
    Read(json, "abilityLevelUnlock", value.abilityLevelUnlock);
    Read(json, "abilitiesUnlocked", value.abilitiesUnlocked);
}

template <>
std::string EncodeRecord(const PlayerLevelData& value) {
    return Json{{"level", value.level},
                {"exp", value.exp},
                {"playerName", value.playerName},
                {"monsterCoin", value.monsterCoin}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, PlayerLevelData& value) {
    const Json json = ParseObject(text);
    value = {};
    Read(json, "level", value.level);
    Read(json, "exp", value.exp);
    Read(json, "playerName", value.playerName);
    Read(json, "monsterCoin", value.monsterCoin);
}

template <>
std::string EncodeRecord(const AllRoomTypeSaveData& value) {
    Json rooms = Json::object();
    // Each room is filed under its map key and also carries `roomId`; AddRoomType sets both to the
    // same id.
    for (const auto& [id, room] : value.rooms)
        rooms[id] = Json{{"roomId", room.roomId}, {"roomType", room.roomType}};
    return Json{{"rooms", rooms}}.dump();
}
template <>
void DecodeRecord(const std::string& text, AllRoomTypeSaveData& value) {
    const Json json = ParseObject(text);
    value = {};
    if (const Json* rooms = Member(json, "rooms"))
        for (const auto& [id, item] : rooms->items()) {
            RoomTypeSaveData room;
            Read(item, "roomId", room.roomId);
            Read(item, "roomType", room.roomType);
            value.rooms[id] = room;
        }
}

template <>
std::string EncodeRecord(const ShopDailyOfferItemData& value) {
    return Json{{"dayReset", value.dayReset},
                {"amountFreeAdsGem", value.amountFreeAdsGem},
                {"amountFreeAdsToken", value.amountFreeAdsToken},
                {"amountFreeAdsCash", value.amountFreeAdsCash}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, ShopDailyOfferItemData& value) {
    const Json json = ParseObject(text);
    value = {};
    Read(json, "dayReset", value.dayReset);
    Read(json, "amountFreeAdsGem", value.amountFreeAdsGem);
    Read(json, "amountFreeAdsToken", value.amountFreeAdsToken);
    Read(json, "amountFreeAdsCash", value.amountFreeAdsCash);
}

template <>
std::string EncodeRecord(const SunvaleFundSaveData& value) {
    Json rewards = Json::array();
    // Array order carries meaning: an item has no step number, and its position alone ties it to a
    // row of the fund table.
    for (const auto& item : value.rewards)
        rewards.push_back(Json{{"free", item.free}, {"pro", item.pro}, {"elite", item.elite}});
    return Json{{"rewards", rewards}}.dump();
}
template <>
void DecodeRecord(const std::string& text, SunvaleFundSaveData& value) {
    const Json json = ParseObject(text);
    value = {};
    if (const Json* rewards = Member(json, "rewards"))
        for (const Json& item : *rewards) {
            FundRewardItemSaveData entry;
            Read(item, "free", entry.free);
            Read(item, "pro", entry.pro);
            Read(item, "elite", entry.elite);
            value.rewards.push_back(entry);
        }
}

template <>
std::string EncodeRecord(const SkinSaveData& value) {
    return Json{{"selectedSkinId", value.selectedSkinId}, {"unlockedSkinIds", value.unlockedSkinIds}}.dump();
}
template <>
void DecodeRecord(const std::string& text, SkinSaveData& value) {
    const Json json = ParseObject(text);
    value = {};
    Read(json, "selectedSkinId", value.selectedSkinId);
    Read(json, "unlockedSkinIds", value.unlockedSkinIds);
}

}  // namespace DataLoader::Runtime::ZendrikLocalData

namespace {
// May yield null, so each caller checks it before touching a table.
DataConfigLoader* Config() {
    return SingletonSceneScript<DataConfigLoader>::Instance();
}
}  // namespace

// ---------------------------------------------------------------- abilities

void PlayerAbilitiesLocalData::OnLoad(const std::string& path) {
    // The base load must come first, because the bonuses are computed from the `data` it fills.
    // GetData also passes through here, so each fresh read rebuilds them.
    JsonRecord::OnLoad(path);
    InitialAbilities();
}

// Recomputes the bonus sums from the bought steps. They are not part of the saved record, and the
// map is cleared first because adding to old sums would count each step twice. Without config the
// map stays empty.
void PlayerAbilitiesLocalData::InitialAbilities() {
    abilitiesValues.clear();
    DataConfigLoader* config = Config();
    if (!config) return;
    // Steps past the table's last add nothing (a stored step can be any number).
    const auto& steps = config->PlayerAbilitiesReader()->configs;
    // The smaller of the stored step and the table's highest key: stored 50 with a table ending at
    // 20 stops at 20. An empty table gives 1, which skips the loop and avoids reading rbegin() of
    // an empty map.
    const int last = steps.empty() ? 1 : std::min(data.abilityLevelUnlock, steps.rbegin()->first);
    // Starts at 2 because step 1 means nothing bought. With a stored step of 4, rows 2, 3 and 4
    // are added, and rows of the same ability id accumulate.
    for (int step = 2; step <= last; ++step)
        if (auto row = config->PlayerAbilitiesReader()->GetPlayerAbilityConfig(step))
            abilitiesValues[row->id] += row->increaseAmount;
}

int PlayerAbilitiesLocalData::GetAbilityValue(PlayerAbilityType type) const {
    auto it = abilitiesValues.find(static_cast<int>(type));
    if (it != abilitiesValues.end()) return it->second;
    engine::log::Warn("Cannot find {}", EnumToName(type));
    return 0;
}

// Stores `step` as given; the cost is neither checked nor deducted here. CheckCanUpgradeAbility
// answers for the step right after the current one.
void PlayerAbilitiesLocalData::UnlockPassive(int step) {
    AbilitiesSaveData value = data;
    value.abilityLevelUnlock = step;
    Save(value);
    // Save does not touch the sums, so they are rebuilt here, before the notice, and listeners get
    // the new bonuses.
    InitialAbilities();
    Observer::Instance().Notify(ObserverKey::UNLOCK_PLAYER_ABILITY, data.abilityLevelUnlock);
}

bool PlayerAbilitiesLocalData::CheckCanUpgradeAbility(int tokens) const {
    DataConfigLoader* config = Config();
    if (!config) return false;
    const auto& steps = config->PlayerAbilitiesReader()->configs;
    // Guards the addition below: adding 1 to the largest int would be undefined overflow.
    if (data.abilityLevelUnlock == std::numeric_limits<int>::max()) return false;
    auto next = steps.find(data.abilityLevelUnlock + 1);
    // The very next step must have a row. At step 4, row 5 is looked up, and with a cost of 10
    // exactly 10 tokens are enough.
    return next != steps.end() && tokens >= next->second->cost;
}

// ---------------------------------------------------------------- player level

std::shared_ptr<PlayerLevelConfig> PlayerLevelLocalData::GetCurrentLevelConfig() const {
    DataConfigLoader* config = Config();
    return config ? config->PlayerLevelConfigReader()->GetPlayerLevelConfig(data.level) : nullptr;
}

std::shared_ptr<PlayerLevelConfig> PlayerLevelLocalData::GetNextLevelConfig() const {
    DataConfigLoader* config = Config();
    if (!config) return nullptr;
    // At the top level there is no next row, which is no fault: the current row stands in.
    if (!config->PlayerLevelConfigReader()->HasPlayerLevelConfig(data.level + 1))
        return GetCurrentLevelConfig();
    return config->PlayerLevelConfigReader()->GetPlayerLevelConfig(data.level + 1);
}

bool PlayerLevelLocalData::IsTopLevel() const {
    DataConfigLoader* config = Config();
    return config && !config->PlayerLevelConfigReader()->HasPlayerLevelConfig(data.level + 1);
}

void PlayerLevelLocalData::SetName(const std::string& name) {
    // An empty name keeps the current one, with no save and no notice.
    if (name.empty()) return;
    PlayerLevelData value = data;
    value.playerName = name;
    Save(value);
    Observer::Instance().Notify(ObserverKey::PLAYER_NAME_CHANGED);
}

void PlayerLevelLocalData::AddMonsterCoin(int amount) {
    PlayerLevelData value = data;
    // The sum is stored without a clamp, and no observer is told.
    value.monsterCoin += amount;
    Save(value);
}

void PlayerLevelLocalData::AddExp(int amount) {
    PlayerLevelData value = data;
    value.exp += amount;
    DataConfigLoader* config = Config();
    // `value.level` still equals `data.level` here, so IsTopLevel and this lookup speak of the
    // same next level. The result is also null without config, and the experience is then just
    // saved.
    auto next = config && !IsTopLevel()
                    ? config->PlayerLevelConfigReader()->GetPlayerLevelConfig(value.level + 1)
                    : nullptr;
    if (!next) {
        // The last level: the experience is kept, but there is nothing to announce.
        Save(value);
        return;
    }
    // Thresholds are compared with total experience, which is not reduced on a level-up. If level
    // 3 needs 100 and level 4 needs 250, a level 2 player going from 90 to 390 reaches 3 now;
    // level 4 waits for the next call, even one adding 0.
    const bool levelUp = value.exp >= next->exp;
    if (levelUp) value.level = next->level;
    // Set ahead of the notices, so listeners that look at the record in memory see the new level
    // and experience. The write to the store follows them.
    data = value;
    if (levelUp) PlayerLevelEvents::OnLevelUp(value.level);
    Observer::Instance().Notify(ObserverKey::ADD_EXP);
    Save(value);
}

// ---------------------------------------------------------------- room types

ItemUpgradeRoomType RoomTypeSaveData::GetType() const {
    // A name that matches no enumerator counts as Normal01, so a caller gets a usable type
    // whatever text was stored.
    return EnumFromName<ItemUpgradeRoomType>(roomType).value_or(ItemUpgradeRoomType::Normal01);
}

void RoomTypeLocalData::AddRoomType(const std::string& roomId, ItemUpgradeRoomType type) {
    AllRoomTypeSaveData value = data;
    // Replaces the room's earlier type, if any. The type is saved by name, so renumbering the enum
    // leaves saves readable, while changing a string in EnumNames does not.
    value.rooms[roomId] = {roomId, EnumToName(type)};
    Save(value);
}

// ---------------------------------------------------------------- shop offers

ShopDailyOfferItemData ShopDailyOffersLocalData::DefaultData() {
    ShopDailyOfferItemData value;
    // Stamped with today, so CheckResetData leaves the fresh counters alone for the rest of the
    // day.
    value.dayReset = DateTime::Now().Parts().day;
    Save(value);
    return value;
}

void ShopDailyOffersLocalData::CheckResetData() {
    const int today = DateTime::Now().Parts().day;
    // Tests for a different day, not a later one, so going from the 31st to the 1st resets as
    // well.
    if (data.dayReset == today) return;
    // A new value brings each counter back to 3; ads left over from the earlier day do not add up.
    ShopDailyOfferItemData value;
    value.dayReset = today;
    Save(value);
}

int ShopDailyOffersLocalData::GetAmountFreeAds(RewardType type) const {
    switch (type) {
        case RewardType::Cash:
            return data.amountFreeAdsCash;
        case RewardType::Gem:
            return data.amountFreeAdsGem;
        case RewardType::Token:
            return data.amountFreeAdsToken;
    }
    // A reward type without a counter has no free ads.
    return 0;
}

// Takes no amount: it uses up one free ad of the type, such as 3 to 2. There is no floor at zero,
// so the caller has to know that one is left. Another type changes no counter but still saves and
// notifies.
void ShopDailyOffersLocalData::SetAmountFreeAds(RewardType type) {
    ShopDailyOfferItemData value = data;
    switch (type) {
        case RewardType::Cash:
            --value.amountFreeAdsCash;
            break;
        case RewardType::Gem:
            --value.amountFreeAdsGem;
            break;
        case RewardType::Token:
            --value.amountFreeAdsToken;
            break;
    }
    Save(value);
    // The record's own storage key doubles as the event key, so listeners must subscribe under
    // that.
    Observer::Instance().Notify(KeyData());
}

bool ShopDailyOffersLocalData::CheckPackOfferAvailable() const {
    return data.amountFreeAdsGem > 0 || data.amountFreeAdsToken > 0 || data.amountFreeAdsCash > 0;
}

// ---------------------------------------------------------------- fund

SunvaleFundSaveData SunvaleFundLocalData::DefaultData() {
    // One unclaimed entry per table row. Without config the list is saved empty, and OnLoad
    // extends it once the table is available.
    SunvaleFundSaveData value;
    if (DataConfigLoader* config = Config())
        value.rewards.resize(config->SunvaleFundConfigReader()->GetAllFundConfig().size());
    Save(value);
    return value;
}

void SunvaleFundLocalData::OnLoad(const std::string& path) {
    JsonRecord::OnLoad(path);
    // A record shorter than the table (rows added since it was written) grows to fit.
    DataConfigLoader* config = Config();
    // Zero rows without config, so the record is left as it is.
    const size_t rows = config ? config->SunvaleFundConfigReader()->GetAllFundConfig().size() : 0;
    // Only grows: 10 entries against 12 rows gain two unclaimed ones at the end, while 12 entries
    // against 10 rows all stay. Claims are matched by position, so new table rows belong at the
    // end; one inserted earlier would shift later claims to other rewards.
    if (data.rewards.size() < rows) {
        SunvaleFundSaveData value = data;
        value.rewards.resize(rows);
        Save(value);
    }
}

// The pointer leads into the `value` passed in, not into `data`, so edits through it take effect
// only when that value is saved. It is valid while the value lives and its list is not resized.
FundRewardItemSaveData* SunvaleFundLocalData::Entry(int step, SunvaleFundSaveData& value) const {
    if (step < 1 || step > static_cast<int>(value.rewards.size())) {
        engine::log::Error("Fund step {} is outside 1..{}", step, value.rewards.size());
        return nullptr;
    }
    // Steps count from 1: step 1 is index 0.
    return &value.rewards[step - 1];
}

FundRewardItemSaveData SunvaleFundLocalData::GetFundRewardByLevel(int step) const {
    // Entry needs a modifiable value, which `data` is not in a const method, hence the copy. A
    // step outside the list reads as nothing claimed.
    SunvaleFundSaveData copy = data;
    FundRewardItemSaveData* entry = Entry(step, copy);
    return entry ? *entry : FundRewardItemSaveData{};
}

void SunvaleFundLocalData::ClaimFreeRewardByLevel(int step) {
    SunvaleFundSaveData value = data;
    // The comma keeps both actions under the `if`, so an invalid step saves nothing. This records
    // the claim only: it grants no reward, and a repeated call just stores true again.
    if (auto* entry = Entry(step, value)) entry->free = true, Save(value);
}
void SunvaleFundLocalData::ClaimProRewardByLevel(int step) {
    SunvaleFundSaveData value = data;
    if (auto* entry = Entry(step, value)) entry->pro = true, Save(value);
}
void SunvaleFundLocalData::ClaimEliteRewardByLevel(int step) {
    SunvaleFundSaveData value = data;
    if (auto* entry = Entry(step, value)) entry->elite = true, Save(value);
}

// ---------------------------------------------------------------- skins

SkinSaveData SkinLocalData::DefaultData() {
    // The selected skin is also in the unlocked list, so a new player starts with a skin they own.
    SkinSaveData value{"Skin_1", {"Skin_1", "Skin_2"}};
    Save(value);
    return value;
}

bool SkinLocalData::IsUnlockedSkin(const std::string& id) const {
    return std::find(data.unlockedSkinIds.begin(), data.unlockedSkinIds.end(), id) !=
           data.unlockedSkinIds.end();
}

void SkinLocalData::SetSelectedSkinId(const std::string& id) {
    if (id.empty()) return;
    SkinSaveData value = data;
    // The unlocked list is not consulted, and selecting a skin does not add it there.
    value.selectedSkinId = id;
    Save(value);
    Observer::Instance().Notify(ObserverKey::SELECT_SKIN, id);
}

void SkinLocalData::UnlockSkin(const std::string& id) {
    // Keeps the id from being listed twice and the unlock from being announced again.
    if (IsUnlockedSkin(id)) return;
    SkinSaveData value = data;
    value.unlockedSkinIds.push_back(id);
    Save(value);
    Observer::Instance().Notify(ObserverKey::UNLOCK_SKIN, id);
}
