/*
 * Decides for each kind of buildable whether its next step is on offer, what it costs and what it
 * earns. Setup binds the configuration row to an id; CheckUpgradeCondition then reloads the record
 * and copies its level, and the price and star lookups use that copied level as their index.
 * Rooms, side rooms and staff slots depend on the saved levels of other objects, while areas
 * depend on the player's level and listen for closing popups.
 */
#include "world/progression/mapbuilder/MapInformationObjects.h"

#include <charconv>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"

namespace {

DataConfigLoader* Tables() {
    return SingletonSceneScript<DataConfigLoader>::TryInstance();
}

// Steps past the end of the list cost 0: with prices {100, 250}, level 1 gives 250 and level 2
// gives 0. The level must not be negative, which callers ensure by passing CurrentLevel.
int PriceAt(const std::vector<int>& prices, int level) {
    return level < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(level)] : 0;
}

}  // namespace

int ConditionalInformationObject::LevelOf(const std::string& objectId) {
    ::ObjectInformationLocalData* records = Records();
    return records ? records->GetObjectInformation(objectId).level : -1;
}

bool ConditionalInformationObject::ConditionsMet(const std::string& conditionId, int conditionLevel) const {
    // An object without a record has level -1, so it fails even a condition that asks for level 0.
    if (LevelOf(conditionId) < conditionLevel) return false;
    // The extra condition counts only for the step taken from level 2; at levels 0, 1 or 3 the
    // first condition alone decides.
    if (otherConditionID.empty() || CurrentLevel() != kOtherConditionLevelStep) return true;
    return LevelOf(otherConditionID) >= otherConditionLevel;
}

void RoomInformationObject::Setup(const std::string& newId) {
    if (DataConfigLoader* tables = Tables()) data = tables->GetAreaDataConfig()->GetRoomInfo(newId);
    if (!data) engine::log::Warn("Can not find room info {}", newId);
    // The base Setup comes last, so the row is already bound if the base tests the condition. A
    // missing row is only logged, and the checks below then answer false or 0.
    ObjectInformationController::Setup(newId);
}

bool RoomInformationObject::CheckUpgradeCondition() {
    ReloadSaveData();
    level = saveData.level;
    if (!data) return false;
    const int at = CurrentLevel();
    // Each entry is the condition for leaving the level of its index. With two entries, levels 0
    // and 1 have a next step and level 2 has none.
    if (at >= static_cast<int>(data->upgradeConditions.size())) return false;
    if (saveData.isBroken) return true;  // a broken room always offers its pad
    const UpgradeCondition& condition = data->upgradeConditions[static_cast<size_t>(at)];
    return ConditionsMet(condition.idCondition, condition.levelCondition);
}

int RoomInformationObject::GetCurrencyNeed() {
    return data ? PriceAt(data->costUpgrade, CurrentLevel()) : 0;
}

int RoomInformationObject::GetExp() {
    return data ? PriceAt(data->starEarn, CurrentLevel()) : 0;
}

void OtherRoomInformationObject::Setup(const std::string& newId) {
    if (DataConfigLoader* tables = Tables())
        data = tables->OtherRoomUnlockReader()->GetOtherRoomConfig(newId);
    if (!data) engine::log::Warn("Can not find side room {}", newId);
    ObjectInformationController::Setup(newId);
}

bool OtherRoomInformationObject::CheckUpgradeCondition() {
    ReloadSaveData();
    level = saveData.level;
    // A side room has a single step: once its level is above 0 it is not offered again.
    if (!data || level > 0) return false;
    return ConditionsMet(data->unlockConditionId, data->unlockConditionLevel);
}

int OtherRoomInformationObject::GetCurrencyNeed() {
    return data ? data->unlockCost : 0;
}

int OtherRoomInformationObject::GetExp() {
    return data ? data->starEarn : 0;
}

void NPCInformationObject::Setup(const std::string& newId) {
    if (DataConfigLoader* tables = Tables()) data = tables->NpcUnlockReader()->GetNPCUnlockConfig(newId);
    if (!data) engine::log::Warn("Can not find staff slot {}", newId);
    ObjectInformationController::Setup(newId);
}

bool NPCInformationObject::CheckUpgradeCondition() {
    ReloadSaveData();
    level = saveData.level;
    if (!data) return false;
    const int at = CurrentLevel();
    // As with rooms, the list's length sets the highest level a staff slot can reach.
    if (at >= static_cast<int>(data->conditionUnlockLevel.size())) return false;
    const NPCUnlockCondition& condition = data->conditionUnlockLevel[static_cast<size_t>(at)];
    return ConditionsMet(condition.id, condition.level);
}

int NPCInformationObject::GetCurrencyNeed() {
    return data ? PriceAt(data->npcCosts, CurrentLevel()) : 0;
}

int AreaInformationObject::LevelInId(const std::string& areaId, int fallback) {
    const size_t mark = areaId.find('_');
    if (mark == std::string::npos) return fallback;
    int value = fallback;
    const char* first = areaId.data() + mark + 1;
    // Reading stops at the first character that isn't a digit, so "AREA_12b" gives 12, while
    // "AREA_x" and "AREA_" give the fallback.
    const auto [end, error] = std::from_chars(first, areaId.data() + areaId.size(), value);
    return error == std::errc() && end != first ? value : fallback;
}

void AreaInformationObject::Setup(const std::string& newId) {
    // The present value is the fallback, so an id without a number keeps the level set beforehand.
    conditionLevel = LevelInId(newId, conditionLevel);
    ObjectInformationController::Setup(newId);
}

bool AreaInformationObject::CheckUpgradeCondition() {
    ReloadSaveData();
    level = saveData.level;
    if (id == kFirstAreaId || level > 0) return false;
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    return holder && holder->PlayerLevelLocalData()->GetCurrentLevel() >= conditionLevel;
}

void AreaInformationObject::Start() {
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP,
                                     Observer::Bind(this, &AreaInformationObject::OnClosePopup));
}

void AreaInformationObject::OnDestroy() {
    // Bound to the same object and method as in Start, so that the removal matches the
    // registration.
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP,
                                        Observer::Bind(this, &AreaInformationObject::OnClosePopup));
}

void AreaInformationObject::OnClosePopup(const Observer::Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type, so such notices are
    // ignored instead of throwing.
    const std::string* name = std::any_cast<std::string>(&payload);
    if (name && *name == kLevelUpPopup) ObjectInformationController::ChangeObjectInformation({});
}
