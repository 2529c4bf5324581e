/*
 * Decides what happens when a guest walks onto the bed's zone. OnLoader turns strangers away, lets
 * the room's first guest make a special request if none is running, and otherwise lays it down and
 * starts the ring, after which EndObjectiveLoader pays the tip. A request hides the bed; it comes
 * back through OnSleep, which runs OnLoader again with the guest kept in npc, or through Reset,
 * which puts the bed back to its empty state. That is why npc is set before the two paths part.
 */
#include "world/rooms/SleepObjectiveDestination.h"

#include "player/camera/NPCHighlightCamera.h"
#include "screens/tutorial/TutorialController.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/data/DataConfigLoader.h"
#include "core/save/GameDataController.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "world/guests/Customer.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/SpecialObjectiveDestination.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCLayState.h"
#include "world/states/NPCMoveController.h"

void SleepObjectiveDestination::Start() {
    TimingObjectiveDestination::Start();
    roomController = gameObject().GetComponentInParent<RoomController>();
    if (ObjectiveLoaderProgressController* ring = progressController.Get())
        ring->SetEffectTime(kSleepSeconds);
}

void SleepObjectiveDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kGuestTag)) return;
    RoomController* room = roomController.Get();
    if (!room || room->customer.empty()) return;
    Customer* guest = other.gameObject().GetComponent<Customer>();
    // The first entry is the one compared, so a second guest in the room's list counts as a
    // stranger too. The isMoveOut test keeps a guest already on its way out from being sent off
    // again.
    if (!guest || room->customer.front().Get() != guest) {
        // A bed belongs to its room's guest; anybody else walking into it is sent on.
        if (guest && !guest->isMoveOut) guest->MoveOut();
        return;
    }
    npc = &other;
    // ShowSpecialRequest sets the manager's flag, so while it stays set, other guests, and this
    // one when OnSleep sends it back, go on to the sleep path. This branch starts no ring, and a
    // bed with isVIPRoom set skips it.
    if (auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance();
        requests && !requests->HasSpecialRequest() && !isVIPRoom) {
        requests->currentSpecialObj = guest;
        ShowSpecialRequest(*guest);
        gameObject().SetActive(false);
        return;
    }
    if (RoomActiveEffect* effects = room->RoomActiveEffect()) effects->ChangeObjectState(true);
    isShooting = true;
    LayDown(*guest, npcState);
    TimingObjectiveDestination::OnLoader(other);
    // The tutorial's guest has reached its bed: the camera looks at the bed and the step ends.
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        tutorial && tutorial->CheckTutorial(TutorialIndexEnum::FollowCustomer)) {
        if (auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance())
            camera->ShowHighlight(&gameObject(), INPCHighlightCamera::kDefaultDuration, false);
        tutorial->PassTutorial(TutorialIndexEnum::FollowCustomer);
    }
}

void SleepObjectiveDestination::LayDown(Customer& guest, ObjectState state) {
    if (NPCCharacter* character = guest.CharacterState()) character->ChangeState(state);
    guest.ChangeToStartActionInRoom();
    // The guest lies down on the bed's spot, not wherever it touched the zone, and its
    // agent stops steering it round.
    if (NPCMoveController* mover = guest.MoveController()) mover->OnStopMove();
    const engine::Vec3 spot = GetObjectiveLoaderTransform().position();
    // The guest keeps its own height; just x and z slide to the spot.
    engine::Tweens::Move(guest.transform(), {spot.x, guest.transform().position().y, spot.z}, kTurnSeconds);
    // The lying pose lays the body out behind the guest, so it turns its back to the bed:
    // the spot faces the bed, whichever way the room stands in the inn.
    const bool sideways = type == RoomDirectionType::TopLeft || type == RoomDirectionType::TopRight;
    // With the spot at 0 degrees the guest turns to 180, or to 270 when the direction is TopLeft
    // or TopRight.
    const float facing = GetObjectiveLoaderTransform().eulerAngles().y + 180 + (sideways ? 90.0f : 0.0f);
    engine::Tweens::Rotate(guest.transform(), engine::Vec3(0, facing, 0), kTurnSeconds);
}

void SleepObjectiveDestination::EndObjectiveLoader() {
    engine::Collider* served = npc.Get();
    // Taken before the base class ends the loader, so the tip does not depend on what npc holds
    // afterwards.
    engine::Ref<engine::GameObject> guest = served ? &served->gameObject() : nullptr;
    TimingObjectiveDestination::EndObjectiveLoader();
    if (!guest) return;
    CreateCash(TipOf(*guest), guest->transform().position());
}

int SleepObjectiveDestination::TipOf(const engine::GameObject& guest) const {
    const std::string& name = guest.name();
    // A name such as "guest_2 (1)" gives "guest_2"; without a space, find returns npos and substr
    // takes the whole name.
    const std::string id = name.substr(0, name.find(' '));
    DataConfigLoader* config = SingletonSceneScript<DataConfigLoader>::TryInstance();
    auto row = config && config->CustomerConfig() ? config->CustomerConfig()->GetConfig(id) : nullptr;
    if (!row) {
        engine::log::Warn("Can not find Customer_List row {}; the guest tips one bill", id);
        return kTipBillValue;
    }
    float ability = 0;
    if (GameDataController* saves = SingletonSceneScript<GameDataController>::TryInstance();
        saves && saves->PlayerAbilitiesLocalData())
        ability = static_cast<float>(
            saves->PlayerAbilitiesLocalData()->GetAbilityValue(PlayerAbilityType::TipIncome));
    // The ability value is a fraction added on top, and the cast drops the remainder: a tip of 10
    // with an ability of 0.25 makes 12.5, paid as 12.
    return static_cast<int>(static_cast<float>(row->tip) * (1 + ability));
}

void SleepObjectiveDestination::CreateCash(int amount, const engine::Vec3& position) {
    RoomController* room = roomController.Get();
    ::CurrencyStackingController* stack = room ? room->CurrencyStackingController() : nullptr;
    // In a room without a stack no cash appears.
    if (stack) stack->CreateCash(amount, position, kTipBillValue);
}

void SleepObjectiveDestination::OnSleep() {
    // The bed may be hidden meanwhile, so the room times it.
    RoomController* room = roomController.Get();
    if (!room) return;
    engine::Ref<SleepObjectiveDestination> bed = this;
    room->DelayedCall(kSleepAgainRealSeconds, [bed] {
        SleepObjectiveDestination* live = bed.Get();
        if (!live) return;
        live->gameObject().SetActive(true);
        // OnLoader checks the guest again, so one that is no longer the room's first guest is not
        // laid down after the wait.
        if (engine::Collider* guest = live->npc.Get()) live->OnLoader(*guest);
    });
}

// Readies the guest for its request without laying it down: the request spot and its effect come
// on, and the guest is stopped, slid onto the bed's spot, turned and scaled up.
void SleepObjectiveDestination::ShowSpecialRequest(Customer& guest) {
    RoomController* room = roomController.Get();
    if (!room) return;
    if (TimingObjectiveDestination* spot = room->specialPosition.Get()) spot->gameObject().SetActive(true);
    if (RoomActiveEffect* effects = room->RoomActiveEffect())
        effects->ChangeObjectState(RoomActiveEffect::kSpecialRequestEffect, true);
    if (NPCMoveController* mover = guest.MoveController()) mover->OnStopMove();
    const engine::Vec3 spot = GetObjectiveLoaderTransform().position();
    engine::Tweens::Move(guest.transform(), {spot.x, guest.transform().position().y, spot.z}, kTurnSeconds);
    engine::Tweens::Rotate(guest.transform(), engine::Vec3(0, 180, 0), kTurnSeconds);
    if (auto* lay = guest.gameObject().GetComponentInChildren<NPCLayState>(true))
        lay->ChangeModel(kRequestLook);
    engine::Tweens::Scale(guest.transform(), kRequestScale, kRequestGrowSeconds);
    guest.ShowSpecialRequest();
    if (auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance())
        requests->HasSpecialRequest(true);
}

// The request spot is reset just when it is showing. The guest is reached through npc, so npc is
// cleared last; a bed with no guest remembered skips that step and still ends up shown with an
// empty ring.
void SleepObjectiveDestination::Reset() {
    RoomController* room = roomController.Get();
    if (room)
        if (auto* spot = dynamic_cast<SpecialObjectiveDestination*>(room->specialPosition.Get());
            spot && spot->gameObject().activeSelf())
            spot->Reset();
    if (room)
        if (RoomActiveEffect* effects = room->RoomActiveEffect()) effects->ChangeObjectState(false);
    EmptyRing();
    gameObject().SetActive(true);
    if (engine::Collider* served = npc.Get())
        if (Customer* guest = served->gameObject().GetComponent<Customer>()) guest->HideSpecialRequest();
    npc = nullptr;
}
