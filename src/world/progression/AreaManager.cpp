/*
 * Awake hides the contents, hooks up the pad and the bus, and then lets OnInit decide from the
 * saved level whether the area opens at once. A payment, a reload and the free first area all lead
 * to OnUnlockCompleted, where `unlocked` and the stored level tell a new purchase from a
 * reopening. Until the area is open, ADD_EXP notices refresh the marker and the pad. Closing the
 * level-up popup only moves the camera.
 */
#include "world/progression/AreaManager.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/data/ProgressionReaders.h"
#include "core/save/GameDataController.h"
#include "engine/store/PlayerPrefs.h"
#include "player/camera/ViewrigDirectionController.h"
#include "world/progression/UnLockArea.h"

namespace {

constexpr const char* kMarkerCaption = "LEVEL";

GameDataController* Holder() {
    return SingletonSceneScript<GameDataController>::TryInstance();
}

// The level the player reaches next (the current one at the top level).
int NextPlayerLevel() {
    GameDataController* holder = Holder();
    if (!holder) return 0;
    PlayerLevelLocalData* player = holder->PlayerLevelLocalData();
    if (auto next = player->GetNextLevelConfig()) return next->level;
    return player->GetCurrentLevel();
}

}  // namespace

void AreaManager::Awake() {
    ChangeObjectState(false);
    // Must be set before OnInit below, which may complete the pad while Awake is still running.
    if (unLockArea) unLockArea->OnSetEventUnLock([this] { OnUnlockCompleted(); });
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::ADD_EXP, Observer::Bind(this, &AreaManager::UpdateStateArea));
    bus.AddObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &AreaManager::ClosePopup));
    UpdateStateArea({});
    // Each area sends this for the first area, whatever its own id, so a listener can hear the
    // same name several times.
    bus.Notify(ObserverKey::UNLOCK_AREA, std::string(kFirstArea));
    OnInit();
}

void AreaManager::OnDestroy() {
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::ADD_EXP, Observer::Bind(this, &AreaManager::UpdateStateArea));
    bus.RemoveObserver(ObserverKey::CLOSE_POPUP, Observer::Bind(this, &AreaManager::ClosePopup));
    ObjectInformationController::OnDestroy();
}

void AreaManager::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void AreaManager::ChangeObjectState(bool isShow) {
    for (const auto& object : disableObjects) SetActive(object.Get(), !isShow);
    // An area that reopens in Awake queues two of these, first with false and then with true. The
    // later one has to run last for the contents to end up shown.
    DelayedCall(kSwitchSeconds, [this, isShow] {
        for (const auto& object : enableObjects) SetActive(object.Get(), isShow);
    });
}

void AreaManager::UpdateStateArea(const Observer::Payload&) {
    if (unlocked) return;
    const int next = NextPlayerLevel();
    // With levelUnlock 3, a player at level 2 has 3 as the next level and sees the marker. At
    // level 3 the next level is 4, so the marker goes and the pad appears.
    SetActive(lockArea.Get(), next == levelUnlock);
    if (unLockArea) SetActive(&unLockArea->gameObject(), next >= levelUnlock + 1);
    if (txtLevel) txtLevel->text = kMarkerCaption;
}

void AreaManager::OnInit() {
    // The first area needs no pad: it opens as if paid for.
    auto complete = [this] {
        if (unLockArea)
            unLockArea->OnFillCompleted(false);
        else
            OnUnlockCompleted();
    };
    // The first area can pass through `complete` twice, here and again below once its record has
    // level 1. The second pass through OnUnlockCompleted finds `unlocked` set and stores nothing
    // more.
    if (id == kFirstArea) complete();
    ReloadSaveData();
    if (saveData.level > 0) {
        Observer::Instance().Notify(ObserverKey::UNLOCK_AREA, id);
        complete();
    }
}

void AreaManager::OnUnlockCompleted() {
    if (!unlocked) {
        Observer::Instance().Notify(ObserverKey::UNLOCK_AREA, "AREA_" + std::to_string(levelUnlock));
        level = 1;
        ReloadSaveData();
        // A stored level of 1 means the area was already bought, so reopening it counts no quest
        // step, moves no camera and writes nothing.
        if (saveData.level != 1) {
            Observer::Instance().Notify(SunvaleQuestKey::Q_1, 1);
            if (id != kFirstArea) TourToPad(kPurchaseFieldOfView);
            // The area is paid for: what was paid into its pad goes with the purchase, in
            // one commit with its new level, so a killed game keeps either the payment or
            // the area.
            saveData.filledCurrency = 0;
            if (::ObjectInformationLocalData* records = Records()) {
                engine::PlayerPrefs::Transaction transaction;
                // The cleared payment is saved before the level changes, since the record returned
                // by the next call replaces `saveData`.
                records->SaveObjectInformation(saveData);
                saveData = records->ChangedObjectLevel(id, 1, 0);
            }
        }
    }
    ChangeObjectState(true);
    unlocked = true;
    SetActive(roomPosition.Get(), true);
}

void AreaManager::ClosePopup(const Observer::Payload& payload) {
    const auto* name = std::any_cast<std::string>(&payload);
    if (!name || *name != kLevelUpPopup) return;
    GameDataController* holder = Holder();
    // Tests for equality, not for "at least": an area with levelUnlock 3 gets its tour at level 3
    // and none at level 4.
    if (holder && holder->PlayerLevelLocalData()->GetCurrentLevel() == levelUnlock)
        TourToPad(kLevelUpFieldOfView);
}

void AreaManager::TourToPad(float fieldOfView) {
    if (!unLockArea) return;
    if (auto* tour = SingletonSceneScript<ViewrigDirectionController>::TryInstance())
        tour->PushPosition(unLockArea->gameObject(), fieldOfView);
}
