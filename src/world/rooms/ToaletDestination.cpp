/*
 * Carries one use of a stall from the guest's arrival to its payment. OnLoader accepts the guest,
 * stops and turns it, marks the stall as taken and passes the collider on to the base class;
 * EndObjectiveLoader sends the guest off, has the cash stacked and schedules the stall's release.
 * currenCustomer links the two: it is set on acceptance, keeps other guests out while set, and is
 * cleared at the end. The delayed release frees the stall and, when enough uses have been counted,
 * switches it to its refill spot.
 */
#include "world/rooms/ToaletDestination.h"

#include "player/camera/NPCHighlightCamera.h"

#include "core/bus/Observer.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/ui/ZKParticleController.h"
#include "engine/tween/Tweens.h"
#include "world/guests/Customer.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/ToaletStateController.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

ToaletStateController* ToaletDestination::Stall() {
    // The lookup is repeated as long as the reference is empty, and the result can still be null,
    // so callers test it.
    if (!toaletStateController.Get())
        toaletStateController = gameObject().GetComponentInParent<ToaletStateController>();
    return toaletStateController.Get();
}

void ToaletDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kGuestTag)) return;
    Customer* guest = other.gameObject().GetComponent<Customer>();
    if (!guest) return;
    // The stall serves the guest sent to it, one at a time. A guest cutting through on its
    // way elsewhere is left to walk on: served, it would lose its own errand, and the guest
    // the stall waits for would stand in it unserved for good.
    if (Customer* serving = currenCustomer.Get(); serving && serving != guest) return;
    if (guest->GetMission() != &GetObjectiveLoaderTransform().gameObject()) return;
    if (ObjectiveLoaderProgressController* ring = progressController.Get()) ring->SetEffectTime(kUseSeconds);
    currenCustomer = guest;
    if (NPCMoveController* mover = guest->MoveController()) mover->OnStopMove();
    const float facing = type == RoomDirectionType::TopLeft ? 90.0f : 180.0f;
    engine::Tweens::Rotate(guest->transform(), engine::Vec3(0, facing, 0), kTurnSeconds);
    // The delayed call holds references instead of raw pointers, because the guest or this spot
    // may be gone by the time it runs.
    engine::Ref<Customer> who = guest;
    engine::Ref<ToaletDestination> self = this;
    DelayedCall(kIdleDelayRealSeconds, [who, self] {
        Customer* live = who.Get();
        if (!live || !self.Get()) return;
        if (NPCCharacter* character = live->CharacterState()) character->ChangeState(ObjectState::Idle);
        auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
        // With no highlight camera in the scene the guest counts as near, so the effect still
        // plays.
        const bool near = !camera || !camera->CheckFarDistance(self->transform().position(), kEffectDistance);
        if (near)
            if (ZKParticleController* effect = self->effectParticle.Get()) effect->Play();
    });
    if (ToaletStateController* stall = Stall()) stall->AsignCharacter(guest->CharacterState());
    TimingObjectiveDestination::OnLoader(other);
}

void ToaletDestination::EndObjectiveLoader() {
    Customer* guest = currenCustomer.Get();
    if (guest) guest->PopMission();
    EmptyRing();
    if (endLoaderAction) endLoaderAction();
    if (ZKParticleController* done = endEffectParticle.Get()) done->Play();
    if (ZKParticleController* effect = effectParticle.Get()) effect->Hide();
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    // A guest that vanished during its use brings no quest progress and no cash, but the use below
    // is still counted.
    if (guest) {
        guest->MoveOut();
        Observer::Instance().Notify(SunvaleQuestKey::Q_4, 1);
        CreateCash(kUsePrice, guest->transform().position());
    }
    currenCustomer = nullptr;
    ++currentCount;
    engine::Ref<ToaletDestination> self = this;
    // The stall keeps its occupant for this extra delay, so IsFree() stays false until the call
    // runs. With maxUseCount 3, the first two uses only free the stall; the third brings
    // currentCount to 3, which resets it to 0 and swaps this spot for the refill spot.
    DelayedCall(kFreeDelayRealSeconds, [self] {
        ToaletDestination* live = self.Get();
        if (!live) return;
        ToaletStateController* stall = live->Stall();
        if (!stall) return;
        stall->character = nullptr;
        if (live->currentCount < live->maxUseCount) return;
        live->currentCount = 0;
        stall->ChangeToaletState(true);
    });
}

void ToaletDestination::CreateCash(int amount, const engine::Vec3& position) {
    // An amount of 9 stops here, while the usual 20 goes on to the stack with a bill value of 10.
    if (amount < kBillValue) return;
    if (::CurrencyStackingController* stack = currencyStackingController.Get())
        stack->CreateCash(amount, position, kBillValue);
}
