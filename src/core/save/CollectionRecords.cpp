/*
 * Converts the collection records to and from JSON text and applies the game's changes to them:
 * monster levels and pets, owned guests, puzzle pieces, the tutorial index and daily quests. Some
 * methods edit a copy of `data` and pass it to Save, while others edit `data` in place and must
 * save it afterwards. Many changes are also announced through Observer. Default records and quest
 * checks read the tables of DataConfigLoader, and the code handles its absence.
 */
#include "core/save/CollectionRecords.h"

#include <algorithm>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/data/Utils.h"
#include "core/save/JsonFields.h"
#include "core/services/Analytics.h"
#include "engine/scene/World.h"

namespace DataLoader::Runtime::ZendrikLocalData {
namespace {

// Shared by the puzzle quest and the daily quests, so a key changed here changes both records and
// must change in QuestFrom too.
Json QuestJson(const QuestElement& quest) {
    return Json{{"questId", quest.questId}, {"value", quest.value}, {"isClaim", quest.isClaim}};
}
QuestElement QuestFrom(const Json& json) {
    QuestElement quest;
    Read(json, "questId", quest.questId);
    Read(json, "value", quest.value);
    Read(json, "isClaim", quest.isClaim);
    return quest;
}

}  // namespace

template <>
std::string EncodeRecord(const MonsterCollectionData& value) {
    Json levels = Json::object();
    for (const auto& [id, level] : value.monsterLevels) levels[id] = level;
    return Json{{"monsterLevels", levels},
                {"petList", value.petList},
                {"hasNew", value.hasNew},
                {"bossLevelOffset", value.bossLevelOffset}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, MonsterCollectionData& value) {
    const Json json = ParseObject(text);
    // Emptied first so that levels already in `value` do not survive beside those read from the
    // text.
    value = {};
    if (const Json* levels = Member(json, "monsterLevels"))
        for (const auto& [id, level] : levels->items()) value.monsterLevels[id] = Value<int>(level);
    Read(json, "petList", value.petList);
    Read(json, "hasNew", value.hasNew);
    Read(json, "bossLevelOffset", value.bossLevelOffset);
}

template <>
std::string EncodeRecord(const MonsterGachaData& value) {
    return Json{{"monsterOwnerList", value.monsterOwnerList}, {"areaUnlockedList", value.areaUnlockedList}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, MonsterGachaData& value) {
    const Json json = ParseObject(text);
    value = {};
    Read(json, "monsterOwnerList", value.monsterOwnerList);
    Read(json, "areaUnlockedList", value.areaUnlockedList);
}

template <>
std::string EncodeRecord(const CollectionSaveData& value) {
    Json items = Json::object();
    for (const auto& [id, item] : value.saveData)
        items[id] = Json{{"id", item.id},
                         {"isCompleted", item.isCompleted},
                         {"isFirstOpen", item.isFirstOpen},
                         {"unlockedPieces", item.unlockedPieces},
                         {"correctPieces", item.correctPieces}};
    return Json{{"saveData", items}, {"quest", QuestJson(value.quest)}, {"currentQuest", value.currentQuest}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, CollectionSaveData& value) {
    const Json json = ParseObject(text);
    value = {};
    if (const Json* items = Member(json, "saveData"))
        for (const auto& [id, item] : items->items()) {
            CollectionItemData entry;
            Read(item, "id", entry.id);
            Read(item, "isCompleted", entry.isCompleted);
            Read(item, "isFirstOpen", entry.isFirstOpen);
            Read(item, "unlockedPieces", entry.unlockedPieces);
            Read(item, "correctPieces", entry.correctPieces);
            // IsUnlockAllPieces and AddNewPieces walk both lists with one index, bounded by
            // unlockedPieces. Lists of 9 and 8 entries would therefore read past the shorter one,
            // so decoding stops with an exception.
            if (entry.unlockedPieces.size() != entry.correctPieces.size())
                throw std::runtime_error("piece lists of " + id + " differ in length");
            value.saveData[id] = entry;
        }
    if (const Json* quest = Member(json, "quest")) value.quest = QuestFrom(*quest);
    Read(json, "currentQuest", value.currentQuest);
}

template <>
std::string EncodeRecord(const CleanerMonsterData& value) {
    Json list = Json::object();
    // Only the ids are stored, each with an empty object as its value; DecodeRecord gives every id
    // a default entry back.
    for (const auto& [id, entry] : value.cleanerNpcList) list[id] = Json::object();
    return Json{{"cleanerNpcList", list}}.dump();
}
template <>
void DecodeRecord(const std::string& text, CleanerMonsterData& value) {
    const Json json = ParseObject(text);
    value = {};
    if (const Json* list = Member(json, "cleanerNpcList"))
        for (const auto& [id, entry] : list->items()) value.cleanerNpcList[id] = {};
}

template <>
std::string EncodeRecord(const DailyQuest& value) {
    Json elements = Json::object();
    // The quest id is written twice, as the key and inside the element. Lookups go by the key.
    for (const auto& [id, quest] : value.QuestElements) elements[id] = QuestJson(quest);
    return Json{{"QuestElements", elements},
                {"startDate", value.startDate},
                {"currentExp", value.currentExp},
                {"rewardsReceived", value.rewardsReceived},
                {"boosterTrials", value.boosterTrials}}
        .dump();
}
template <>
void DecodeRecord(const std::string& text, DailyQuest& value) {
    const Json json = ParseObject(text);
    value = {};
    if (const Json* elements = Member(json, "QuestElements"))
        for (const auto& [id, quest] : elements->items()) value.QuestElements[id] = QuestFrom(quest);
    Read(json, "startDate", value.startDate);
    Read(json, "currentExp", value.currentExp);
    Read(json, "rewardsReceived", value.rewardsReceived);
    Read(json, "boosterTrials", value.boosterTrials);
}

}  // namespace DataLoader::Runtime::ZendrikLocalData

namespace {
// Callers test the result for null before they read a table.
DataConfigLoader* Config() {
    return SingletonSceneScript<DataConfigLoader>::Instance();
}
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// ---------------------------------------------------------------- monsters

MonsterCollectionData MonsterLocalData::DefaultData() {
    // The starting record holds one pet at level 1, which is also the one in the pet list; it is
    // saved before it is returned.
    MonsterCollectionData value;
    value.monsterLevels["Pet_01"] = 1;
    value.petList = {"Pet_01"};
    Save(value);
    return value;
}

int MonsterLocalData::GetMonsterLevel(const std::string& id) const {
    // Levels start at 1, so 0 tells the caller that the monster is not in the collection.
    const int* level = data.monsterLevels.Find(id);
    return level ? *level : 0;
}

int MonsterLocalData::GetHighestPetLevel() const {
    int highest = 0;
    for (const auto& [id, level] : data.monsterLevels) highest = std::max(highest, level);
    return highest;
}

bool MonsterLocalData::AddMonsterLevel(const std::string& id, int levelUp) {
    MonsterCollectionData value = data;
    // A monster already held rises by levelUp, while a new one starts at 1 whatever levelUp is.
    // With levelUp 2, level 3 becomes 5 and an absent monster gets 1.
    if (int* level = value.monsterLevels.Find(id))
        *level += levelUp;
    else
        value.monsterLevels[id] = 1;
    Save(value);
    // Must follow the Save above. ChangeNew saves a fresh copy of `data` with the flag set; in the
    // opposite order, the older copy in `value` would put the previous flag back.
    ChangeNew(true);
    return true;
}

void MonsterLocalData::ChangeNew(bool value) {
    MonsterCollectionData changed = data;
    changed.hasNew = value;
    Save(changed);
    Observer::Instance().Notify(ObserverKey::MONSTER_CHANGED);
}

void MonsterLocalData::ChangePet(const std::vector<std::string>& pets) {
    MonsterCollectionData value = data;
    // Replaces the whole list. The order counts, since GetPetByIndex finds pets by position.
    value.petList = pets;
    Save(value);
    Observer::Instance().Notify(ObserverKey::CHANGE_PET);
}

std::string MonsterLocalData::GetPetByIndex(int index) const {
    engine::log::Info("GetPetByIndex: {} -  petList.Count:   {}", index, data.petList.size());
    // Any index outside the list gives an empty id: with two pets, both -1 and 2 do.
    if (index < 0 || index >= static_cast<int>(data.petList.size())) return {};
    return data.petList[index];
}

void MonsterLocalData::AddBossLevel(int amount) {
    MonsterCollectionData value = data;
    value.bossLevelOffset += amount;
    Save(value);
}

void MonsterLocalData::ResetBossLevel() {
    MonsterCollectionData value = data;
    // The offset restarts at 1, not 0, so a following AddBossLevel(2) brings it to 3.
    value.bossLevelOffset = 1;
    Save(value);
}

// ---------------------------------------------------------------- guest kinds

namespace LocalData {

void MonsterGacha::AddMonster(const std::string& id) {
    // A guest already owned is skipped without a save. Repeats would otherwise raise that guest's
    // chance in GetRandomCustomer.
    if (Contains(data.monsterOwnerList, id)) return;
    MonsterGachaData value = data;
    value.monsterOwnerList.push_back(id);
    Save(value);
}

// True only when the area is newly added, so the caller can tell a first unlock from a repeat; a
// repeat saves nothing.
bool MonsterGacha::AddAreaUnlocked(const std::string& areaId) {
    if (Contains(data.areaUnlockedList, areaId)) return false;
    MonsterGachaData value = data;
    value.areaUnlockedList.push_back(areaId);
    Save(value);
    return true;
}

bool MonsterGacha::CheckExistAreaUnlocked(const std::string& areaId) const {
    return Contains(data.areaUnlockedList, areaId);
}

bool MonsterGacha::CheckExistsCustomer(const std::string& id) const {
    return Contains(data.monsterOwnerList, id);
}

// Picks one owned guest and returns its path from GetCustomerPath, not its id. With no guests
// owned the result is empty, and the random generator is not touched.
std::string MonsterGacha::GetRandomCustomer() {
    if (data.monsterOwnerList.empty()) return {};
    const int index =
        engine::World::Current()->random().Range(0, static_cast<int>(data.monsterOwnerList.size()));
    return GetCustomerPath(data.monsterOwnerList[index]);
}

MonsterGachaData CustomerGachaLocalData::DefaultData() {
    // The starting record owns one guest and has no unlocked areas.
    MonsterGachaData value{{"Customer_1"}, {}};
    Save(value);
    return value;
}

}  // namespace LocalData

// ---------------------------------------------------------------- collections

CollectionSaveData CollectionLocalData::DefaultData() {
    CollectionSaveData value;
    // Without the config no puzzles are added, but the first quest is still set up below.
    if (DataConfigLoader* config = Config())
        for (const auto& row : config->PuzzleCollectionConfig()->GetConfigs()) {
            CollectionItemData item;
            item.id = row->id;
            // Both lists get one entry per piece, 0 for not yet and 1 for done, and must keep
            // equal lengths.
            item.unlockedPieces.assign(row->pieces, 0);
            item.correctPieces.assign(row->pieces, 0);
            if (row->id == "Collection_1") {
                // The first puzzle starts with one piece left to place.
                std::fill(item.unlockedPieces.begin(), item.unlockedPieces.end(), 1);
                std::fill(item.correctPieces.begin(), item.correctPieces.end(), 1);
                // With 9 pieces, all 9 are unlocked and the first 8 are placed, which leaves the
                // last one for the player.
                if (!item.correctPieces.empty()) item.correctPieces.back() = 0;
            }
            value.saveData[row->id] = item;
        }
    // The quest id ends in the same number that currentQuest holds; ChangeCollectionQuest keeps
    // the two in step.
    value.quest = {std::string(questID) + "1", 0, false};
    value.currentQuest = 1;
    Save(value);
    return value;
}

// Returns a pointer into `data`, not a copy: edits through it change the live record but are
// stored only by a later Save. An unknown id is logged and gives null.
CollectionItemData* CollectionLocalData::GetCollectionData(const std::string& id) {
    CollectionItemData* item = data.saveData.Find(id);
    if (!item) engine::log::Error("Cannot find Config with ID: {}", id);
    return item;
}

// The current collection is not stored anywhere; it is the first one in saveData that is not
// completed. Completing it therefore moves the game on to the next.
CollectionItemData* CollectionLocalData::GetCurrentCollection() {
    for (auto& [id, item] : data.saveData)
        if (!item.isCompleted) return &item;
    return nullptr;
}

bool CollectionLocalData::IsUnlockAllPieces() {
    // With every collection completed there is no current one and nothing to unlock.
    CollectionItemData* current = GetCurrentCollection();
    if (!current) return false;
    // A piece counts as available when it is unlocked or already placed. Unlocked 1,0 with correct
    // 0,1 gives true; with correct 0,0 the second piece is still missing and the result is false.
    for (size_t i = 0; i < current->unlockedPieces.size(); ++i)
        if (current->unlockedPieces[i] != 1 && current->correctPieces[i] != 1) return false;
    return true;
}

// Unlocks pieces of the current collection in index order, passing over those already unlocked or
// placed. With unlocked 1,0,0,0 and correct 0,0,1,0, an amount of 5 unlocks the second and fourth
// pieces, and the remaining 3 are dropped. Nothing is saved here; ClaimQuestReward does that
// afterwards.
void CollectionLocalData::AddNewPieces(int amount) {
    CollectionItemData* current = GetCurrentCollection();
    if (!current) return;
    for (size_t i = 0; i < current->unlockedPieces.size() && amount > 0; ++i) {
        if (current->unlockedPieces[i] == 1 || current->correctPieces[i] == 1) continue;
        current->unlockedPieces[i] = 1;
        --amount;
    }
}

void CollectionLocalData::CompleteCollection(const std::string& id) {
    // The flag goes into `data` before ChangeCollectionQuest runs, because that method may save a
    // copy of `data`, and the copy must include it.
    if (CollectionItemData* item = GetCollectionData(id)) item->isCompleted = true;
    ChangeCollectionQuest();
    Observer::Instance().Notify(ObserverKey::PUZZLE_CHANGED);
    // Still needed after ChangeCollectionQuest, which returns without saving when the quest has
    // not been claimed.
    Save(data);
}

void CollectionLocalData::ChangeCollectionQuest() {
    // The next quest starts only once the present one is claimed, so finishing a puzzle early does
    // not discard quest progress.
    if (!data.quest.isClaim) return;
    CollectionSaveData value = data;
    // After quest 1 the number becomes 2, the id ends in "2", and the progress and claim flag
    // start afresh.
    value.currentQuest += 1;
    value.quest = {std::string(questID) + std::to_string(value.currentQuest), 0, false};
    Save(value);
    Observer::Instance().Notify(ObserverKey::CHANGE_PUZZLE_QUEST);
}

void CollectionLocalData::AddQuestObjective(int amount) {
    // Progress made after the claim is not counted; counting resumes when ChangeCollectionQuest
    // sets up the next quest.
    if (data.quest.isClaim) return;
    CollectionSaveData value = data;
    value.quest.value += amount;
    Save(value);
}

std::shared_ptr<SunvaleDailyQuestData> CollectionLocalData::GetCurrentQuestConfig() const {
    DataConfigLoader* config = Config();
    return config ? config->DailyQuestReader()->GetQuest(data.quest.questId) : nullptr;
}

bool CollectionLocalData::IsCompletedQuest() const {
    // A claimed quest reports false, so true means that a reward is waiting. Progress may exceed
    // the goal: 7 of 5 still counts as completed.
    if (data.quest.isClaim) return false;
    auto row = GetCurrentQuestConfig();
    // A quest without a row is never completed.
    return row && data.quest.value >= row->questCondition;
}

int CollectionLocalData::ClaimQuestReward() {
    if (data.quest.isClaim) return 0;
    auto row = GetCurrentQuestConfig();
    if (!row) return 0;
    // Set before the reward is given, so a further call returns 0 until the next quest starts.
    data.quest.isClaim = true;
    FireBaseAnalytics::LogEventParams(EventAnalytics::COMPLETED_PUZZLE_QUEST + row->id);
    AddNewPieces(row->rewardAmount);
    // One save stores the claim together with the pieces that AddNewPieces unlocked in `data`.
    Save(data);
    Observer::Instance().Notify(ObserverKey::PUZZLE_CHANGED);
    // This is the amount in the quest's row, even when fewer pieces were left to unlock.
    return row->rewardAmount;
}

// ---------------------------------------------------------------- tutorial

void TutorialLocalData::Save(int value) {
    // The base Save comes first because the notification passes `data`, which must already hold
    // the new index.
    PlayerPrefNumber<int>::Save(value);
    Observer::Instance().Notify(ObserverKey::CHANGE_TUTORIAL_INDEX, data);
}

// Moves the tutorial on by one step. An exception derived from std::exception, whether from saving
// or from the notification inside Save, becomes false instead of reaching the caller.
bool TutorialLocalData::PassTutorial() {
    try {
        Save(data + 1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------- daily quests

void SunvaleDailyQuestLocalData::OnLoad(const std::string& path) {
    JsonRecord::OnLoad(path);
    // The record must be loaded first, as the check reads its startDate. A startDate of 0 means
    // that no day has been set, and no reset follows.
    if (data.startDate != 0 && Utils::CheckingNewDay(DateTime{data.startDate})) ResetDailyQuest(true);
}

DailyQuest SunvaleDailyQuestLocalData::InitialDailyQuest(bool isNewDay) {
    DailyQuest quest;
    // Stores the start of today rather than the present moment; OnLoad later compares it with the
    // current date.
    quest.startDate = DateTime::Now().Date().ticks;
    if (DataConfigLoader* config = Config()) {
        engine::Random& random = engine::World::Current()->random();
        for (const auto& [difficulty, rows] : config->DailyQuestReader()->difficultQuestDatas) {
            // Draws one quest from each difficulty group, except group 0 and empty groups. Filled
            // groups 0, 1, 2 and 3 thus give three quests.
            if (difficulty == 0 || rows.empty()) continue;
            const auto& row = rows[random.Range(0, static_cast<int>(rows.size()))];
            quest.QuestElements[row->id] = {row->id, 0, false};
        }
    }
    // A reset within the same day keeps the booster trials already used; experience and received
    // rewards start afresh either way.
    if (!isNewDay) quest.boosterTrials = data.boosterTrials;
    return quest;
}

void SunvaleDailyQuestLocalData::ResetDailyQuest(bool isNewDay) {
    Save(InitialDailyQuest(isNewDay));
}

void SunvaleDailyQuestLocalData::AddObjectiveToQuest(const std::string& questId, int value) {
    // Find gives a pointer into `data`, so the progress added below changes the live record, and
    // Save(data) then stores it.
    QuestElement* element = data.QuestElements.Find(questId);
    if (!element) {
        engine::log::Error("No daily quest {}", questId);
        return;
    }
    element->value += value;
    Observer::Instance().Notify(ObserverKey::ADD_DAILY_QUEST, questId);
    Save(data);
}

void SunvaleDailyQuestLocalData::CompleteQuest(const QuestElement& questElement) {
    // The argument may be a copy, such as one from GetDailyQuestElements, so the live element is
    // looked up by id and marked instead.
    if (QuestElement* element = data.QuestElements.Find(questElement.questId)) element->isClaim = true;
    data.currentExp += 1;
    Observer::Instance().Notify(ObserverKey::CLAIM_DAILY_QUEST, 1);
    Save(data);
}

bool SunvaleDailyQuestLocalData::IsCompleteQuest(const std::string& questId) const {
    const QuestElement* element = data.QuestElements.Find(questId);
    DataConfigLoader* config = Config();
    auto row = config ? config->DailyQuestReader()->GetQuest(questId) : nullptr;
    // Needs both the element in today's record and its row in the table; if either is absent the
    // quest counts as not complete.
    return element && row && element->value >= row->questCondition;
}

bool SunvaleDailyQuestLocalData::IsClaimedQuest(const std::string& questId) const {
    const QuestElement* element = data.QuestElements.Find(questId);
    return element && element->isClaim;
}

std::vector<QuestElement> SunvaleDailyQuestLocalData::GetDailyQuestElements() const {
    // Hands out copies, so changing them leaves the record untouched.
    std::vector<QuestElement> elements;
    for (const auto& [id, element] : data.QuestElements) elements.push_back(element);
    return elements;
}

// Rewards are remembered by their experience points, so each value is recorded once and a repeat
// saves nothing.
void SunvaleDailyQuestLocalData::AddReceiveReward(int expPoint) {
    if (CheckReceiveReward(expPoint)) return;
    data.rewardsReceived.push_back(expPoint);
    Save(data);
}

bool SunvaleDailyQuestLocalData::CheckReceiveReward(int expPoint) const {
    return std::find(data.rewardsReceived.begin(), data.rewardsReceived.end(), expPoint) !=
           data.rewardsReceived.end();
}

void SunvaleDailyQuestLocalData::AddBoosterTrial(int type) {
    // Each booster type is listed once. The list is emptied by a new day's reset, not by one
    // within the same day.
    if (std::find(data.boosterTrials.begin(), data.boosterTrials.end(), type) != data.boosterTrials.end())
        return;
    data.boosterTrials.push_back(type);
    Save(data);
}
