/*
 * Keeps a scene object's copy of its saved progress record and turns a yes/no upgrade test into
 * change events. Setup fills the copy and tests once; between Start and OnDestroy, notices on the
 * bus repeat the test. Listeners run only when the answer differs from the last one. Writes go to
 * the copy first and then to the save holder, so without a holder the new state still stands in
 * memory.
 */
#include "world/progression/ObjectInformationController.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"

namespace {
constexpr float kLevelNoticeSeconds = 2;  // real time
}

::ObjectInformationLocalData* ObjectInformationController::Records() {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    return holder ? holder->ObjectInformationLocalData() : nullptr;
}

void ObjectInformationController::ReloadSaveData() {
    if (::ObjectInformationLocalData* records = Records())
        saveData = records->GetObjectInformation(id);
    else
        saveData = {id, -1, false, 0};
}

void ObjectInformationController::Setup(const std::string& newId) {
    id = newId;
    ReloadSaveData();
    level = saveData.level;
    ChangeObjectInformation({});
}

void ObjectInformationController::Start() {
    Observer::Instance().AddObserver(
        ObserverKey::CHANGE_OBJECT_INFORMATION,
        Observer::Bind(this, &ObjectInformationController::ChangeObjectInformation));
}

void ObjectInformationController::OnDestroy() {
    Observer::Instance().RemoveObserver(
        ObserverKey::CHANGE_OBJECT_INFORMATION,
        Observer::Bind(this, &ObjectInformationController::ChangeObjectInformation));
}

void ObjectInformationController::ChangeObjectInformation(const Observer::Payload&) {
    const bool result = CheckUpgradeCondition();
    // The last answer starts as false, so a first test that finds no upgrade stays silent.
    if (result == hasUpgrade) return;
    hasUpgrade = result;
    const auto listeners = changeConditionEvent;  // a listener may remove itself
    for (const auto& [owner, listener] : listeners) listener();
}

void ObjectInformationController::AddHasConditionListener(const void* owner, ConditionListener listener) {
    changeConditionEvent.emplace_back(owner, std::move(listener));
}

void ObjectInformationController::RemoveConditionListener(const void* owner) {
    std::erase_if(changeConditionEvent, [owner](const auto& entry) { return entry.first == owner; });
}

void ObjectInformationController::SetLevel(int newLevel) {
    saveData.level = newLevel;
    level = newLevel;
    // Cash paid towards the old level must not count towards the next one.
    saveData.filledCurrency = 0;
    if (::ObjectInformationLocalData* records = Records()) {
        records->SaveObjectInformation(saveData);
        records->ChangedObjectLevel(id, newLevel, kLevelNoticeSeconds);
    }
    // Reset without telling the listeners. If the new level's condition already holds, the next
    // test sees false turn to true and announces it.
    hasUpgrade = false;
}

void ObjectInformationController::SaveData(const ObjectInformationSaveData& record) {
    saveData = record;
    if (::ObjectInformationLocalData* records = Records()) records->SaveObjectInformation(record);
}
