/*
 * The delayed first test and both bus notices end in ChangeObjectInformation, which reads the
 * level afresh from the save holder and then either returns or writes the whole list. Nothing is
 * remembered between calls, so a later notice at or above the condition just sets the same state
 * again.
 */
#include "world/progression/ActiveObjectCondition.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

namespace {

// The player's level for Player_Level, else the level of the record (-1 without one, or
// outside a game).
int LevelOf(RoomIDEnum id, const std::string& recordId) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    if (!holder) return -1;
    if (id == RoomIDEnum::Player_Level) return holder->PlayerLevelLocalData()->GetCurrentLevel();
    return holder->ObjectInformationLocalData()->GetObjectInformation(recordId).level;
}

}  // namespace

void ActiveObjectCondition::Start() {
    const auto callback = Observer::Bind(this, &ActiveObjectCondition::ChangeObjectInformation);
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, callback);
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP, callback);
    // Filled in before the delayed test is queued, because that test looks the record up by this
    // name.
    conditionId = EnumToName(roomConditionID);
    DelayedCall(kFirstTestSeconds, [this] { ChangeObjectInformation({}); });
}

void ActiveObjectCondition::OnDestroy() {
    const auto callback = Observer::Bind(this, &ActiveObjectCondition::ChangeObjectInformation);
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, callback);
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP, callback);
}

void ActiveObjectCondition::ChangeObjectInformation(const Observer::Payload&) {
    // Equality passes: level 3 against a condition of 3 switches the objects. Without a save
    // holder the level is -1, which stays below any condition of 0 or more.
    if (LevelOf(roomConditionID, conditionId) < levelCondition) return;
    for (const engine::Ref<engine::GameObject>& object : changeStateObjects)
        if (object) object->SetActive(isPassCondition);
}
