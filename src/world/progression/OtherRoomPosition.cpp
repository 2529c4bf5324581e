/*
 * Runs a slot that is bought once and whose pad depends on the level of something else. Start
 * fetches the table row, loads the saved level and then subscribes to the notices that repeat the
 * condition test. That test drives the marker, the pad and the trigger together, and an unlock
 * announcement can open the marker and trigger earlier. A completed payment goes through the base
 * class, which builds the room and raises the level, and is then published as a level change for
 * other objects to test against.
 */
#include "world/progression/OtherRoomPosition.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/services/VibrateController.h"

namespace {

constexpr int kTutorialBattle = 13;

GameDataController* Holder() {
    return SingletonSceneScript<GameDataController>::TryInstance();
}

// Start and OnDestroy build the same binding here. It names the base method, but the call is
// virtual and lands in this class's override.
Observer::CallBackObserver InformationCallback(OtherRoomPosition* position) {
    return Observer::Bind<ObjectInformationController>(position,
                                                       &ObjectInformationController::ChangeObjectInformation);
}

}  // namespace

void OtherRoomPosition::Awake() {
    // Subscribed before Start because positions announce their saved level while loading in their
    // own Start, and this slot must not miss the one it waits for.
    Observer::Instance().AddObserver(ObserverKey::UNLOCK_POSITION,
                                     Observer::Bind(this, &OtherRoomPosition::OnUnlockRoom));
}

void OtherRoomPosition::Start() {
    StartPad();
    // Fetches the row first, since the check below decides by it whether the slot takes part at
    // all.
    OnInitRoomHandler({});
    // A slot without a row in the table stays as the scene placed it.
    if (!data) return;
    LoadSaveData();
    OnInitRoomHandler({});
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, InformationCallback(this));
    Observer::Instance().AddObserver(ObserverKey::CLOSE_POPUP, InformationCallback(this));
}

void OtherRoomPosition::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::UNLOCK_POSITION,
                                        Observer::Bind(this, &OtherRoomPosition::OnUnlockRoom));
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, InformationCallback(this));
    Observer::Instance().RemoveObserver(ObserverKey::CLOSE_POPUP, InformationCallback(this));
}

void OtherRoomPosition::ShowUnlock(bool shown) {
    if (unlock) unlock->SetActive(shown);
}

void OtherRoomPosition::OnInitRoomHandler(const std::any&) {
    if (DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance())
        data = config->OtherRoomUnlockReader()->GetOtherRoomConfig(id);
    if (data) ChangeRoomInfo();
}

void OtherRoomPosition::ChangeRoomInfo() {
    // A bought slot has no further price. For an unbought one costing 500 with 200 saved, the pad
    // shows 200 as already paid.
    if (level > 0 || !data) return;
    currencyNeeded = data->unlockCost;
    currencyFilled = saveData.filledCurrency;
    UpdateCurrencyText();
}

void OtherRoomPosition::LoadSaveData() {
    RoomPosition::LoadSaveData();
    OnInitRoomHandler({});
    if (data) expUnlock = data->starEarn;
    CheckCondition({});
}

void OtherRoomPosition::ChangeObjectInformation(const Observer::Payload& payload) {
    ReloadSaveData();
    OnInitRoomHandler({});
    // Only the record is read again. The level in memory is kept, with -1 raised to 0 so that the
    // slot counts as locked.
    level = std::max(level, 0);
    if (data) expUnlock = data->starEarn;
    CheckCondition(payload);
}

void OtherRoomPosition::CheckCondition(const Observer::Payload& payload) {
    if (level > 0) {
        ShowUnlock(false);
        ShowTimerBuild(false);
        SetTrigger(false);
        return;
    }
    if (!data) return;
    int conditionLevel = SavedLevelOf(data->unlockConditionId);
    // The player's level is not an object record, so the value looked up above is replaced.
    // Without a save holder it counts as 0.
    if (data->unlockConditionId == kPlayerLevelCondition) {
        GameDataController* holder = Holder();
        conditionLevel = holder ? holder->PlayerLevelLocalData()->GetCurrentLevel() : 0;
    }
    // An object without a record has level -1, so even a required level of 0 is not met by it: -1
    // >= 0 is false.
    const bool shown = conditionLevel >= data->unlockConditionLevel;
    ShowUnlock(shown);
    ShowTimerBuild(shown);
    SetTrigger(shown);
    // The tour needs the area's own notice. The empty payload used on loading and the popup's name
    // on closing both fail this test, so neither moves the camera.
    if (const auto* opened = std::any_cast<std::string>(&payload);
        shown && id == kCarParkId && opened && *opened == kCarParkArea)
        Tour(timerBuild.Get(), kTourFieldOfView);
    ChangeRoomInfo();
}

void OtherRoomPosition::OnUnlockRoom(const Observer::Payload& payload) {
    const auto* info = std::any_cast<UnlockInfo>(&payload);
    if (!info || level != 0) return;
    // The row is fetched again because an announcement can arrive before Start has done it.
    if (DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance())
        data = config->OtherRoomUnlockReader()->GetOtherRoomConfig(id);
    // Needs the exact level, unlike the re-test: with level 2 required, an announced 3 is ignored
    // here but passes CheckCondition.
    if (!data || info->positionID != data->unlockConditionId || info->level != data->unlockConditionLevel)
        return;
    SetTrigger(true);
    ShowUnlock(true);
}

bool OtherRoomPosition::HasUpgrade() {
    return UnlockObject::HasUpgrade() && unlock && unlock->activeInHierarchy();
}

void OtherRoomPosition::StartChecking(const std::any& checker, CheckCallback callBack) {
    GameDataController* holder = Holder();
    // With no cash at all the payment does not begin. A smaller sum than the price is enough to
    // start paying.
    const bool canPay = holder && holder->MoneyLocalData()->GetCurrency() > 0;
    if (!canPay || !timerBuild || !timerBuild->activeInHierarchy()) return;
    UnlockObject::StartChecking(checker, std::move(callBack));
}

void OtherRoomPosition::OnStopUnlock() {
    StopAllRoutines();
    UnlockObject::OnStopUnlock();
}

void OtherRoomPosition::OnFillCompleted(bool hasEffect) {
    OnStopUnlock();
    if (GameDataController* holder = Holder();
        holder && holder->TutorialLocalData()->GetTutorialIndex() == kTutorialBattle)
        holder->TutorialLocalData()->PassTutorial();
    SetTrigger(false);
    CompleteRoom(hasEffect, false);
    // Must follow CompleteRoom, which has already raised the level from 0 to 1; the notice
    // therefore carries the new level, and the returned record replaces the local copy.
    if (::ObjectInformationLocalData* records = Records())
        saveData = records->ChangedObjectLevel(id, level, kLevelNoticeSeconds);
}

void OtherRoomPosition::OnUnlockRoomCompleted(bool) {
    // Called from CompleteRoom while the level is still 0, so this writes the price and paid
    // amount once more. CompleteRoom clears both afterwards.
    OnInitRoomHandler({});
    ShowUnlock(false);
    SetTrigger(false);
    FireBaseAnalytics::LogEventParams(std::string(EventAnalytics::OTHER_ROOM_LEVELUP) + id,
                                      {{"room_id", id}});
    if (auto* vibration = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
        vibration->CancelVibrate();
}
