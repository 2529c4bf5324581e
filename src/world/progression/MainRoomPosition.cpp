/*
 * Drives a guest room's slot through buying, upgrading, breaking and repairing. The saved record
 * and the room's table row decide the price, the reward and whether the pad shows, and these are
 * worked out again on each object change notice. A full payment lands in OnFillCompleted, which
 * ends a repair, announces a first purchase or opens the upgrade choice. From the choice on, the
 * announcement and the next test of the pad wait for OnUpgradeChoiceClosed. The tutorial can hold
 * back or force the pad of one room, so its checks run after the ordinary ones.
 */
#include "world/progression/MainRoomPosition.h"

#include <algorithm>
#include <limits>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "core/ui/PopupUI.h"
#include "engine/scene/World.h"
#include "screens/tutorial/TutorialController.h"
#include "world/progression/PopupUpgradeRoom.h"
#include "world/rooms/IUpLevel.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomDecorator.h"

namespace {

constexpr int kTutorialCleanRoom = 3;
constexpr int kTutorialUnlockRoom2 = 4;
constexpr int kTutorialUnlockRoom3 = 5;
constexpr int kFirstUpgradeLevel = 2;
constexpr const char* kQuestUpgradeRoom = "Q_8";

GameDataController* Holder() {
    return SingletonSceneScript<GameDataController>::TryInstance();
}

// The saved tutorial step; a game without saves counts as past the tutorial.
int CurrentTutorialStep() {
    GameDataController* holder = Holder();
    return holder ? holder->TutorialLocalData()->GetTutorialIndex() : std::numeric_limits<int>::max();
}

// Only the current step passes.
void PassTutorial(int step) {
    GameDataController* holder = Holder();
    if (holder && holder->TutorialLocalData()->GetTutorialIndex() == step)
        holder->TutorialLocalData()->PassTutorial();
}

// Start and OnDestroy both build the callback here, so that the one removed matches the one added.
Observer::CallBackObserver InformationCallback(MainRoomPosition* position) {
    return Observer::Bind<ObjectInformationController>(position,
                                                       &ObjectInformationController::ChangeObjectInformation);
}

}  // namespace

void MainRoomPosition::Start() {
    StartPad();
    LoadSaveData();
    OnInitRoomHandler({});
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, InformationCallback(this));
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                     Observer::Bind(this, &MainRoomPosition::ChangeTutorialIndex));
}

void MainRoomPosition::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, InformationCallback(this));
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                        Observer::Bind(this, &MainRoomPosition::ChangeTutorialIndex));
}

RoomController* MainRoomPosition::BuiltRoom() const {
    return roomAssign ? roomAssign->GetComponentInChildren<RoomController>(true) : nullptr;
}

int MainRoomPosition::UpgradeCount() const {
    return data ? static_cast<int>(data->upgradeConditions.size()) : 0;
}

// The entry at the current level is the reward of the level being bought: a slot at level 1 is
// buying level 2 and reads starEarn[1], the same entry an upgrade option reads for level 2.
// Without a row, or past its end, the reward is 0.
void MainRoomPosition::SetExpUnlock() {
    const bool known = data && level >= 0 && level < static_cast<int>(data->starEarn.size());
    expUnlock = known ? data->starEarn[static_cast<size_t>(level)] : 0;
}

void MainRoomPosition::OnInitRoomHandler(const std::any&) {
    if (DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance())
        data = config->GetAreaDataConfig()->GetRoomInfo(id);
    ChangeRoomInfo();
}

void MainRoomPosition::LoadSaveData() {
    RoomPosition::LoadSaveData();
    OnInitRoomHandler({});
    // A broken room needs its pad even at the top level, where there is nothing left to buy.
    if (level < UpgradeCount() || saveData.isBroken) {
        SetExpUnlock();
        CheckConditionUpgrade();
    } else {
        ShowTimerBuild(false);
        SetTrigger(false);
    }
    // Comes after CheckConditionUpgrade, which may have just turned the trigger on.
    // ChangeTutorialIndex follows, to open the pad if the tutorial already stands at its step.
    HoldTutorialRoom();
    ChangeTutorialIndex({});
}

// The payload is not looked at: any object's change may fulfil this slot's condition, so each
// notice reloads the record and tests again.
void MainRoomPosition::ChangeObjectInformation(const Observer::Payload&) {
    ReloadSaveData();
    OnInitRoomHandler({});
    if (level >= UpgradeCount() && !saveData.isBroken) return;
    // The level is used as a list index below, and a negative one would turn into a huge number
    // when cast to size_t.
    level = std::max(level, 0);
    SetExpUnlock();
    CheckConditionUpgrade();
    // Until the tutorial's room step, Room_2's pad may show but not be paid, also after a
    // re-test: bought earlier, its step would never pass.
    HoldTutorialRoom();
    if (id == kTutorialRoomId) ChangeTutorialIndex({});
}

// Up to step 3 the trigger stays off. At step 4 ChangeTutorialIndex turns it on, and a game
// without saves counts as past every step, so nothing is held there.
void MainRoomPosition::HoldTutorialRoom() {
    if (CurrentTutorialStep() <= kTutorialCleanRoom && id == kTutorialRoomId) SetTrigger(false);
}

// Tests the entry at the current level, which is the condition for the next one: at level 1,
// upgradeConditions[1] must hold before level 2 can be bought. At level 2 a slot with an
// otherConditionId needs both conditions. A broken room shows its pad whatever the conditions say,
// and a complete, unbroken one hides it.
void MainRoomPosition::CheckConditionUpgrade() {
    bool shown = saveData.isBroken;
    if (!shown && level < UpgradeCount()) {
        const UpgradeCondition& cond = data->upgradeConditions[static_cast<size_t>(level)];
        shown = SavedLevelOf(cond.idCondition) >= cond.levelCondition;
        if (shown && !otherConditionId.empty() && level == kFirstUpgradeLevel)
            shown = SavedLevelOf(otherConditionId) >= otherConditionLevel;
    }
    ShowTimerBuild(shown);
    SetTrigger(shown);
    ChangeRoomInfo();
}

void MainRoomPosition::ChangeRoomInfo() {
    const int costs = data ? static_cast<int>(data->costUpgrade.size()) : 0;
    // Without a row `costs` is 0, so an unbroken slot at level 0 or above leaves here, before
    // `data` is read below.
    if (level >= costs && !saveData.isBroken) return;
    // The repair price follows the player, not the room: at player level 4 it is 4 x 50 = 200, and
    // without saves it is 50.
    if (saveData.isBroken) {
        GameDataController* holder = Holder();
        currencyNeeded =
            (holder ? holder->PlayerLevelLocalData()->GetCurrentLevel() : 1) * kRepairPricePerPlayerLevel;
    } else {
        currencyNeeded = data->costUpgrade[static_cast<size_t>(level)];
    }
    currencyFilled = saveData.filledCurrency;
    RoomPosition::ChangeRoomInfo();
    if (saveData.isBroken && txtLevel) txtLevel->text = "Repair Room";
}

// At its own step the tutorial opens Room_2's pad without asking the table's condition.
void MainRoomPosition::ChangeTutorialIndex(const Observer::Payload&) {
    if (id != kTutorialRoomId || CurrentTutorialStep() != kTutorialUnlockRoom2) return;
    ShowTimerBuild(true);
    SetTrigger(true);
}

// Any money at all is enough to begin, since a part payment is kept in filledCurrency. A hidden
// pad takes none.
void MainRoomPosition::StartChecking(const std::any& checker, CheckCallback callBack) {
    GameDataController* holder = Holder();
    const bool canPay = holder && holder->MoneyLocalData()->GetCurrency() > 0;
    if (!canPay || !timerBuild || !timerBuild->activeInHierarchy()) return;
    UnlockObject::StartChecking(checker, std::move(callBack));
}

void MainRoomPosition::OnStopUnlock() {
    StopAllRoutines();
    UnlockObject::OnStopUnlock();
}

void MainRoomPosition::OnUnlockRoomCompleted(bool) {
    if (id == kTutorialRoomId) PassTutorial(kTutorialUnlockRoom2);
    if (id == "Room_3") PassTutorial(kTutorialUnlockRoom3);
}

void MainRoomPosition::OnFillCompleted(bool hasEffect) {
    // The trigger goes off first, so that a player still standing on the pad does not start
    // another payment while this one is being completed.
    SetTrigger(false);
    // Remembered here because FixupRoom clears the flag later. A repair ends early and so opens no
    // choice and logs no level-up.
    const bool repair = saveData.isBroken;
    CompleteRoom(hasEffect, repair);
    OnStopUnlock();
    if (repair) {
        FixupRoom();
        return;
    }
    isStart = false;
    if (level >= kFirstUpgradeLevel) OpenUpgradeChoice();
    // Only the first purchase is announced here; from level 2 on OnUpgradeChoiceClosed does it,
    // once the player has chosen.
    if (level == 1) {
        if (::ObjectInformationLocalData* records = Records())
            saveData = records->ChangedObjectLevel(id, level, kLevelNoticeSeconds);
    }
    FireBaseAnalytics::LogEventParams(
        std::string(EventAnalytics::MAIN_ROOM_LEVELUP) + id + "_level_" + std::to_string(level),
        {{"room_id", id}});
}

void MainRoomPosition::OpenUpgradeChoice() {
    auto* popups = SingletonSceneScript<UI::Presenter::Base::PopupUI>::TryInstance();
    // With no popup layer the closing steps run at once, or the new level would never be
    // announced.
    if (!popups) {
        OnUpgradeChoiceClosed();
        return;
    }
    popups->HideAllPopup();
    engine::Ref<MainRoomPosition> self(this);
    PopupUpgradeRoom* popup = popups->ShowPopup<PopupUpgradeRoom>(RoomUpgradeDetail{data, level}, true, true,
                                                                  "", [self](const std::any& choice) {
                                                                      if (self) self->OnUpgradeLevel(choice);
                                                                  });
    // The room is made over: its guests leave and it is ready for the next check-in.
    if (RoomController* room = BuiltRoom()) room->ChangeToAvailableRoom(true);
    // Each part first takes the special option's look at the new level. An answer from the choice
    // then puts the selected look over it through OnUpgradeLevel.
    if (roomAssign)
        for (IUpLevel* part : roomAssign->GetComponentsInChildren<IUpLevel>(true))
            part->OnUplevel(ItemUpgradeRoomType::SpecialAds, level);
    // Tested after the makeover, so the room changes even when the popup could not be shown.
    if (!popup) {
        OnUpgradeChoiceClosed();
        return;
    }
    popup->SetClosePopup([self] {
        if (self) self->OnUpgradeChoiceClosed();
    });
}

// Finishes an upgrade whether the choice was closed or could not open: it announces the level,
// completes the decoration, plays the effects and counts the quest. The last call tests this
// slot's own pad again, so a room that has just reached level 2 is checked against
// upgradeConditions[2].
void MainRoomPosition::OnUpgradeChoiceClosed() {
    if (::ObjectInformationLocalData* records = Records())
        records->ChangedObjectLevel(id, level, kChoiceNoticeSeconds);
    if (roomAssign)
        if (auto* decorator = roomAssign->GetComponentInChildren<RoomDecorator>(true))
            decorator->OnCompletedUplevel();
    if (RoomController* room = BuiltRoom()) room->PlayEffects(room->unlockParticles);
    Observer::Instance().Notify(kQuestUpgradeRoom, 1);
    ChangeObjectInformation({});
}

void MainRoomPosition::OnUpgradeLevel(const std::any& choice) {
    // The pointer form of any_cast gives null for an empty answer or another type, and the room
    // then keeps its present look.
    const auto* type = std::any_cast<ItemUpgradeRoomType>(&choice);
    if (!type || !roomAssign) return;
    for (IUpLevel* part : roomAssign->GetComponentsInChildren<IUpLevel>(true)) part->OnUplevel(*type, level);
}

void MainRoomPosition::RoomBroken() {
    saveData.isBroken = true;
    // Money already paid towards an upgrade is dropped, or it would count towards the repair
    // price. The level is left as it is.
    saveData.filledCurrency = 0;
    SaveData(saveData);
    if (::ObjectInformationLocalData* records = Records()) saveData = records->ChangeBrokenState(id, true);
    ChangeObjectInformation({});
}

void MainRoomPosition::FixupRoom() {
    saveData.isBroken = false;
    saveData.filledCurrency = 0;
    SaveData(saveData);
    // Needed at the top level, where ChangeObjectInformation returns before it touches the pad and
    // the repair pad would stay. Below that level the pad comes back if the next condition holds.
    ShowTimerBuild(false);
    SetTrigger(false);
    if (::ObjectInformationLocalData* records = Records()) saveData = records->ChangeBrokenState(id, false);
    ChangeObjectInformation({});
    // Repaired, the room takes guests again.
    if (auto* room = gameObject().GetComponentInChildren<RoomController>(true))
        room->ChangeToAvailableRoom(false);
}
