/*
 * Drives a staff slot: it hires a character at level 0 and raises its level with each later
 * payment. The table row gives a cost and a condition per level, and TestCondition shows the pad
 * when the condition of the next level holds. A full payment runs OnFillCompleted, which creates
 * or celebrates the character, saves and announces the new level, and tests the pad again after a
 * delay. Change notices count only when they name the object the next level waits for, and without
 * a row the slot loads nothing and ignores them.
 */
#include "world/progression/NpcPosition.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/Analytics.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "player/camera/ViewrigDirectionController.h"
#include "player/controller/CharactersCheckingUnlock.h"
#include "screens/tutorial/TutorialController.h"
#include "world/progression/UnlockInfo.h"
#include "world/states/NPCCharacter.h"

namespace {

// The toilet suppliers, whose hires and level-ups count quests of their own.
constexpr std::array<std::string_view, 3> kSupplierIds{"NPC_4", "NPC_6", "NPC_11"};

bool IsSupplier(const std::string& id) {
    return std::find(kSupplierIds.begin(), kSupplierIds.end(), id) != kSupplierIds.end();
}

TutorialController* Tutorial() {
    return SingletonSceneScript<TutorialController>::TryInstance();
}

// A missing target is skipped, so callers can pass a character that was never created.
void Tour(engine::GameObject* target, float fieldOfView) {
    if (!target) return;
    if (auto* tours = SingletonSceneScript<ViewrigDirectionController>::TryInstance())
        tours->PushPosition(*target, fieldOfView);
}

Observer::CallBackObserver InformationCallback(NpcPosition* position) {
    return Observer::Bind<ObjectInformationController>(position,
                                                       &ObjectInformationController::ChangeObjectInformation);
}

}  // namespace

void NpcPosition::Start() {
    StartPad();
    if (DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
        config && config->NpcUnlockReader())
        data = config->NpcUnlockReader()->GetNPCUnlockConfig(id);
    // A slot without a row stays as the scene placed it.
    if (!data) return;
    LoadSaveData();
    Observer::Instance().AddObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, InformationCallback(this));
    Observer::Instance().AddObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                     Observer::Bind(this, &NpcPosition::ChangeTutorialIndex));
}

void NpcPosition::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_OBJECT_INFORMATION, InformationCallback(this));
    Observer::Instance().RemoveObserver(ObserverKey::CHANGE_TUTORIAL_INDEX,
                                        Observer::Bind(this, &NpcPosition::ChangeTutorialIndex));
}

int NpcPosition::ConditionCount() const {
    return data ? static_cast<int>(data->conditionUnlockLevel.size()) : 0;
}

void NpcPosition::LoadSaveData() {
    ReloadSaveData();
    level = std::max(saveData.level, 0);
    // The save holds only a level, so a character hired earlier has to be created again on load.
    if (saveData.level > 0) OnCreateNpc();
    TestCondition(false);
    OnUpgradeRoomInfo();
}

// Area, timer and trigger change together, so a pad that cannot be seen cannot be paid either.
void NpcPosition::ShowPad(bool shown) {
    if (areaUnlock) areaUnlock->SetActive(shown);
    ShowTimerBuild(shown);
    SetTrigger(shown);
}

void NpcPosition::TestCondition(bool tourWhenShown) {
    if (level >= ConditionCount()) {
        // Fully staffed: nothing more to buy here.
        ShowPad(false);
        return;
    }
    const NPCUnlockCondition& condition = data->conditionUnlockLevel[static_cast<size_t>(level)];
    // Read before ShowPad changes it. Without it, a test of a pad already in view would send the
    // camera there again.
    const bool wasShown = areaUnlock && areaUnlock->activeSelf();
    ::ObjectInformationLocalData* records = Records();
    // Without saves the level counts as -1, so even a condition of level 0 fails and the pad stays
    // hidden.
    const int conditionLevel = records ? records->GetObjectInformation(condition.id).level : -1;
    const bool shown = conditionLevel >= condition.level;
    ShowPad(shown);
    OnUpgradeRoomInfo();
    if (tourWhenShown && shown && isHighlight && !wasShown) Tour(timerBuild.Get(), kTourFieldOfView);
    ShowTutorialHand();
}

// The payload names the changed object. If the next level waits for Room_2, a notice about Room_3
// ends here, as does a payload that is not a std::string.
void NpcPosition::ChangeObjectInformation(const Observer::Payload& payload) {
    if (!data || level >= ConditionCount()) return;
    level = std::max(level, 0);
    const auto* changed = std::any_cast<std::string>(&payload);
    if (!changed || *changed != data->conditionUnlockLevel[static_cast<size_t>(level)].id) return;
    TestCondition(true);
}

void NpcPosition::ChangeTutorialIndex(const Observer::Payload&) {
    ShowTutorialHand();
}

// Called both when the tutorial moves and when the pad is tested, because either can come last;
// the hand shows once the step is current and the pad is visible.
void NpcPosition::ShowTutorialHand() {
    TutorialController* tutorial = Tutorial();
    if (id != kTutorialSlotId || !tutorial || !tutorial->CheckTutorial(TutorialIndexEnum::UnlockCleaner))
        return;
    if (!areaUnlock || !areaUnlock->activeSelf()) return;
    const engine::Vec3 at = transform().position();
    tutorial->ShowTopGameObjTutorial({at.x, kHandHeight, at.z}, PopupPositionType::None, false, false,
                                     kHandScale);
}

// The level is the index of the next purchase: at level 1 the price is npcCosts[1] and the title
// ends in 2. At level 0 the title stays as the scene has it, and past the last cost nothing is
// changed.
void NpcPosition::OnUpgradeRoomInfo() {
    if (!data || level >= static_cast<int>(data->npcCosts.size())) return;
    currencyNeeded = data->npcCosts[static_cast<size_t>(level)];
    currencyFilled = saveData.filledCurrency;
    UpdateCurrencyText();
    if (txtTitleCleaner && level != 0)
        txtTitleCleaner->text =
            engine::Localization::Translate("floor/upgradecleaner") + std::to_string(level + 1);
}

// activeInHierarchy also takes the parents into account, so a pad under a switched-off object does
// not count.
bool NpcPosition::HasUpgrade() {
    return timerBuild && timerBuild->activeInHierarchy() && areaUnlock && areaUnlock->activeInHierarchy();
}

void NpcPosition::StartChecking(const std::any& checker, CheckCallback callBack) {
    GameDataController* holder = SingletonSceneScript<GameDataController>::TryInstance();
    const bool canPay = holder && holder->MoneyLocalData()->GetCurrency() > 0;
    if (!canPay || !timerBuild || !timerBuild->activeInHierarchy()) return;
    UnlockObject::StartChecking(checker, std::move(callBack));
}

void NpcPosition::OnStopUnlock() {
    UnlockObject::OnStopUnlock();
}

bool NpcPosition::UpdateCurrency(int value) {
    return UpdateCurrencyAndSave(value);
}

void NpcPosition::OnCreateNpc() {
    if (!npc) return;
    engine::Transform* at = positionBuildRoom ? &positionBuildRoom->transform() : &transform();
    engine::GameObject* made = engine::World::Current()->Instantiate(*npc, at);
    if (!made) return;
    // A zero local position and rotation with unit scale place the character exactly on the build
    // point, whatever its template holds.
    made->transform().SetLocalScale(engine::Vec3(1));
    made->transform().SetLocalEulerAngles(engine::Vec3(0));
    made->transform().SetLocalPosition(engine::Vec3(0));
    made->SetActive(true);
    npcCreated = made;
}

void NpcPosition::OnFillCompleted(bool) {
    SetTrigger(false);
    UnlockObject::OnFillCompleted(true);
    PlaySound(SoundIDEnum::ID_13);
    const bool supplier = IsSupplier(id);
    // The level is still the one before this payment: 0 means a hire and anything higher an
    // upgrade. NPC_4 thus counts Q_18 when hired and Q_6 when raised, where a slot outside the
    // supplier list counts Q_2 and Q_5.
    if (level > 0) {
        engine::log::Info("Level up");
        Observer::Instance().Notify(supplier ? SunvaleQuestKey::Q_6 : SunvaleQuestKey::Q_5, 1);
        if (npcCreated)
            if (auto* character = npcCreated->GetComponentInChildren<NPCCharacter>()) {
                character->PlayEffects(character->unlockParticles);
                character->HighlightNPC();
            }
    } else {
        Observer::Instance().Notify(supplier ? SunvaleQuestKey::Q_18 : SunvaleQuestKey::Q_2, 1);
        OnCreateNpc();
    }
    // Comes after the branch above, so that a character hired just now is already there to be
    // shown.
    Tour(npcCreated.Get(), kTourFieldOfView);
    if (TutorialController* tutorial = Tutorial()) tutorial->HideMissionDirection();

    isStart = false;
    if (areaUnlock) areaUnlock->SetActive(false);
    // After the last level OnUpgradeRoomInfo returns early, and without these zeros the price just
    // paid would stay. Otherwise it fills in the next price below.
    currencyNeeded = 0;
    currencyFilled = 0;
    level += 1;
    // The record is complete and saved before the level is announced, and the announcement's
    // returned record then replaces the local copy.
    saveData.id = id;
    saveData.level = level;
    saveData.filledCurrency = 0;
    SaveData(saveData);
    if (::ObjectInformationLocalData* records = Records())
        saveData = records->ChangedObjectLevel(id, level, kLevelNoticeSeconds);

    if (TutorialController* tutorial = Tutorial()) tutorial->PassTutorial(TutorialIndexEnum::UnlockCleaner);
    if (CharactersCheckingUnlock* sensor = CheckingUnlock();
        sensor && timerBuild &&
        sensor->CheckFarDistance(timerBuild->transform().position(), kFarFromPadMetres))
        Tour(timerBuild.Get(), kTourFieldOfView);
    FireBaseAnalytics::LogEventParams(
        std::string(EventAnalytics::NPC_LEVELUP) + id + "_level_" + std::to_string(level),
        {{"room_id", id}, {"level", level}});
    if (auto* character = gameObject().GetComponentInChildren<Characters>()) character->LevelUpCharacter();
    Observer::Instance().Notify(ObserverKey::UNLOCK_POSITION, UnlockInfo{id, level});
    // The next level's pad goes until the purchase has been announced, and then shows only
    // if its own condition holds (also one that held before, which no notice would repeat).
    ShowPad(false);
    OnUpgradeRoomInfo();
    // With the pad hidden above, wasShown is false when this runs, unless something has shown it
    // meanwhile, so a highlighted slot gets a camera tour to its new pad.
    DelayedCall(kLevelNoticeSeconds, [this] { TestCondition(true); });
}
