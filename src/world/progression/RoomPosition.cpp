/*
 * Carries a room slot from its saved record to a built room and through each paid level. Start
 * loads the record, schedules the rebuild of an owned room and announces the level, then refreshes
 * the pad's texts. When a payment is complete, CompleteRoom builds the room on the first purchase,
 * raises the level, announces it and saves. Level 0 marks the first purchase, so a missing record
 * is raised to 0 on loading.
 */
#include "world/progression/RoomPosition.h"

#include <algorithm>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/save/GameDataController.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "player/camera/ViewrigDirectionController.h"
#include "screens/tutorial/TutorialController.h"
#include "world/money/MoneyManager.h"

namespace {
constexpr const char* kQuestUnlockRoom = "Q_13";
}

ConstructionObject* RoomPosition::ConstructionZone() {
    // Searched for on first use and then kept; while none is found, each call searches again.
    if (!constructionZone) constructionZone = gameObject().GetComponentInChildren<ConstructionObject>(true);
    return constructionZone.Get();
}

void RoomPosition::AnnounceUnlock(const std::string& id, int level) {
    Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, UnlockInfo{id, level});
}

int RoomPosition::SavedLevelOf(const std::string& id) {
    ::ObjectInformationLocalData* records = Records();
    // Without a save holder the answer is the same as for an object without a record.
    return records ? records->GetObjectInformation(id).level : -1;
}

void RoomPosition::Tour(engine::GameObject* target, float fieldOfView) {
    if (!target) return;
    if (auto* tours = SingletonSceneScript<ViewrigDirectionController>::TryInstance())
        tours->PushPosition(*target, fieldOfView);
}

void RoomPosition::OnEnable() {
    if (!isHighlight || !timerBuild || !timerBuild->activeInHierarchy()) return;
    // Whether an upgrade is possible is asked after the delay, since on the first enable Start has
    // not yet loaded the level.
    DelayedCall(kHighlightCheckSeconds, [this] {
        if (HasUpgrade()) Tour(timerBuild.Get(), kTourFieldOfView);
    });
}

void RoomPosition::Start() {
    StartPad();
    LoadSaveData();
    OnInitRoomHandler({});
}

void RoomPosition::LoadSaveData() {
    ReloadSaveData();
    // The first room is never bought: a record at -1 or 0 is lifted to 1 at once, and without a
    // save holder only in memory.
    if (id == kFirstRoomId && saveData.level <= 0) {
        if (::ObjectInformationLocalData* records = Records())
            saveData = records->ChangedObjectLevel(kFirstRoomId, 1, kLevelNoticeSeconds);
        else
            saveData.level = 1;
    }
    // The record may hold -1, but CompleteRoom tests for exactly 0 to build the room.
    level = std::max(saveData.level, 0);
    // The room does not exist until the delay has passed, so code running straight after loading
    // must not rely on it.
    if (saveData.level > 0) DelayedCall(kRebuildDelaySeconds, [this] { OnCreateRoom(); });
    // Sent for locked slots too, with level 0, so receivers have to compare the level.
    AnnounceUnlock(id, level);
}

void RoomPosition::OnInitRoomHandler(const std::any&) {
    ChangeRoomInfo();
}

void RoomPosition::ChangeRoomInfo() {
    if (txtLevel) {
        txtLevel->text =
            level <= 0 ? "+" + engine::Localization::Translate("floor/unlockroom")
                       : engine::Localization::Translate("floor/upgradecleaner") + std::to_string(level + 1);
    }
    UpdateCurrencyText();
}

bool RoomPosition::UpdateCurrency(int value) {
    return UpdateCurrencyAndSave(value);
}

engine::GameObject* RoomPosition::OnCreateRoom() {
    if (ConstructionObject* zone = ConstructionZone())
        zone->Show(false);
    else
        engine::log::Warn("Room ID: {} doesn't have construction zone!", id);
    if (!roomBuild) return nullptr;
    // Returns the standing room, so a second call, such as the delayed rebuild, does not place
    // another one on top.
    if (roomAssign) return roomAssign.Get();
    engine::Transform* at = positionBuildRoom ? &positionBuildRoom->transform() : &transform();
    engine::GameObject* room = engine::World::Current()->Instantiate(*roomBuild, at);
    // Zeroed while the room still hangs under the build spot. After the move to this slot, the
    // same line would put it at the slot's own origin.
    room->transform().SetLocalPosition(engine::Vec3(0));
    room->transform().SetParent(&transform(), true);
    roomAssign = room;
    return room;
}

void RoomPosition::RemoveRoom() {
    if (ConstructionObject* zone = ConstructionZone()) zone->Show(true);
    if (roomAssign) engine::Destroy(roomAssign.Get());
    // Cleared so that the next OnCreateRoom builds a new room instead of returning the destroyed
    // one.
    roomAssign.Reset();
}

void RoomPosition::CreateExp() {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    if (holder) holder->PlayerLevelLocalData()->AddExp(expUnlock);
    if (expUnlock == 0) return;
    if (MoneyManager* money = SingletonSceneScript<MoneyManager>::TryInstance())
        money->CreateStar(expUnlock, engine::Vec3(0));
}

void RoomPosition::OnUnlockRoomCompleted(bool) {}

void RoomPosition::ChangeSaveData() {
    saveData.filledCurrency = currencyFilled;
    saveData.level = level;
    SaveData(saveData);
}

void RoomPosition::OnFillCompleted(bool hasEffect) {
    CompleteRoom(hasEffect, false);
}

void RoomPosition::CompleteRoom(bool hasEffect, bool keepLevel) {
    UnlockObject::OnFillCompleted(hasEffect);
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance())
        tutorial->HideMissionDirection();
    PlaySound(SoundIDEnum::ID_13);
    ShowTimerBuild(false);
    // Tested before the level is raised, so the room, the quest step and the stars come with the
    // first purchase only.
    if (level == 0) {
        OnCreateRoom();
        OnUnlockRoomCompleted(true);
        Observer::Instance().Notify(kQuestUnlockRoom, 1);
        // The first room gives no stars.
        if (id != kFirstRoomId) CreateExp();
    }
    // With keepLevel the old level is announced and saved again, leaving the raise to the caller.
    if (!keepLevel) level += 1;
    AnnounceUnlock(id, level);
    currencyNeeded = 0;
    // Must come before the save, which copies this amount into the record; otherwise the price
    // just paid would count towards the next level.
    currencyFilled = 0;
    ChangeSaveData();
}
