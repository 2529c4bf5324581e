/*
 * Carries a room's special request from its announcement to the tidy-up after the battle. Enabling
 * the spot loads the request's config and announces its kind; the player stepping on it opens the
 * battle and sends the guest off. A won result then schedules Finish, which frees the bed and
 * hides the spot. Payment is a separate call, GetReward, and relies on the config loaded when the
 * spot was enabled.
 */
#include "world/rooms/SpecialObjectiveDestination.h"

#include "player/camera/NPCHighlightCamera.h"
#include "sidegames/battle/MonsterBattleController.h"

#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "core/services/SoundController.h"
#include "world/guests/Customer.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/money/MoneyManager.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/SleepObjectiveDestination.h"
#include "world/staff/SunvaleBackpack.h"

void SpecialObjectiveDestination::Start() {
    TimingObjectiveDestination::Start();
    if (ObjectiveLoaderProgressController* ring = progressController.Get()) ring->SetEffectTime(kRingSeconds);
    Observer::Instance().AddObserver(ObserverKey::MONSTER_BATTLE_RESULT,
                                     Observer::Bind(this, &SpecialObjectiveDestination::BattleResult));
}

void SpecialObjectiveDestination::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::MONSTER_BATTLE_RESULT,
                                        Observer::Bind(this, &SpecialObjectiveDestination::BattleResult));
}

void SpecialObjectiveDestination::OnEnable() {
    // Set again each time the spot is enabled, before the config lookup and the notice, which both
    // use it.
    currentSpecialRequest = SpecialRequestEnum::SP_1;
    const std::string name = SpecialRequestName(currentSpecialRequest);
    // Without the loader or its reader config keeps its earlier value, which is null at first.
    if (auto* data = SingletonSceneScript<DataConfigLoader>::TryInstance();
        data && data->SpecialRequestReader())
        config = data->SpecialRequestReader()->GetSpecialRequestConfig(name);
    // Pick-up spots of the same kind answer this notice by showing their item.
    Observer::Instance().Notify(ObserverKey::UNLOCK_SPECIAL_REQUEST, currentSpecialRequest);
}

RoomController* SpecialObjectiveDestination::Room() const {
    return gameObject().GetComponentInParent<RoomController>();
}

void SpecialObjectiveDestination::OnLoader(engine::Collider& other) {
    // The base OnLoader is not called, so npc stays unset and the ring does not fill: the battle
    // opens on the step itself.
    if (!other.CompareTag(kPlayerTag)) return;
    auto* manager = SingletonSceneScript<SpecialRequestManager>::TryInstance();
    Customer* guest = manager ? manager->CurrentSpecialObj() : nullptr;
    auto* battle = SingletonSceneScript<MonsterBattleController>::TryInstance();
    // One battle a request: the spot answers while its guest still waits.
    if (!guest || !battle || !battle->IsEndBattle()) return;
    if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
        camera->ShowHighlightFoV(&guest->gameObject(), kHighlightSeconds, true, kHighlightFieldOfView);
    battle->ShowBattle(false, "Customer_01", 1, "Customer_04", 1);
    // The request's item, when the player brought one, goes to the guest: it would
    // otherwise hold a backpack place for good.
    if (auto* backpack = other.gameObject().GetComponentInChildren<SunvaleBackpack>();
        backpack && backpack->HasSpecialObject())
        backpack->RemoveSpecialObject(guest->transform().position());
    // Held as a Ref because the guest may be gone when the delay ends; Get then gives null and the
    // call does nothing.
    engine::Ref<Customer> leaving = guest;
    DelayedCall(kGuestLeavesRealSeconds, [leaving] {
        Customer* live = leaving.Get();
        if (!live) return;
        live->HideSpecialRequest();
        // Undoes the growth to kRequestScale (1.5) that the guest got while it waited with its
        // request.
        live->transform().SetLocalScale(engine::Vec3(1));
        live->MoveOut();
    });
    // The manager lets go of the guest at once, while the delayed call still reaches it through
    // its own reference.
    if (manager) manager->currentSpecialObj = nullptr;
}

void SpecialObjectiveDestination::BattleResult(const Observer::Payload& payload) {
    const bool* win = std::any_cast<bool>(&payload);
    // Observers stay registered while the spot is hidden, so a result also reaches the spots of
    // other rooms. The active check leaves it to a spot that is showing; a loss or a payload that
    // is not a bool is ignored too.
    if (!win || !*win || !gameObject().activeInHierarchy()) return;
    // The spot may be hidden before the tidy-up runs, so the room times it.
    RoomController* room = Room();
    if (!room) return;
    // The room runs the timer and may outlive the spot, so the call holds a Ref and not a bare
    // pointer.
    engine::Ref<SpecialObjectiveDestination> spot = this;
    room->DelayedCall(kTidyRealSeconds, [spot] {
        if (SpecialObjectiveDestination* live = spot.Get()) live->Finish();
    });
}

void SpecialObjectiveDestination::Finish() {
    if (auto* sound = SingletonSceneScript<SoundController>::TryInstance())
        sound->PlaySound(SoundIDEnum::ID_17);
    EmptyRing();
    // Tested first because calling an empty std::function throws.
    if (endLoaderAction) endLoaderAction();
    if (RoomController* room = Room())
        if (SleepObjectiveDestination* bed = room->SleepPosition()) bed->Reset();
    gameObject().SetActive(false);
}

void SpecialObjectiveDestination::GetReward() {
    // Without a config the cash is 0, but the icons and the quest step below still run. The icon
    // count does not follow the amount: a reward of 50 adds 50 to the balance and still shows
    // kRewardIcons, 6.
    const int cash = config ? config->cashEarn : 0;
    if (auto* saves = SingletonSceneScript<GameDataController>::TryInstance();
        saves && saves->MoneyLocalData())
        saves->MoneyLocalData()->AddCurrency(cash);
    if (auto* money = SingletonSceneScript<MoneyManager>::TryInstance())
        money->CreateCash(kRewardIcons, engine::Vec3(0));
    Observer::Instance().Notify(kRewardQuest, 1);
}

// Unlike Finish, this leaves the bed alone and plays no sound.
void SpecialObjectiveDestination::Reset() {
    Observer::Instance().Notify(ObserverKey::UNLOCK_SPECIAL_REQUEST, currentSpecialRequest);
    if (auto* manager = SingletonSceneScript<SpecialRequestManager>::TryInstance())
        manager->ChangeSpecialRequest();
    EmptyRing();
    if (endLoaderAction) endLoaderAction();
    gameObject().SetActive(false);
}
