/*
 * Refills a stall from the backpack of whoever stands in the zone. OnLoader lets a carrier with
 * supplies start the ring; EndObjectiveLoader then looks at the carrier held in npc again, takes
 * one item, opens the door and leaves the last steps to a short timer.
 */
#include "world/rooms/FillToaletDestination.h"

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "core/bus/SunvaleQuestKey.h"
#include "core/services/VibrateController.h"
#include "engine/scene/GameObject.h"
#include "screens/tutorial/TutorialController.h"
#include "world/rooms/DoorController.h"
#include "world/rooms/ToaletStateController.h"
#include "world/staff/BackpackController.h"

namespace {

BackpackController* BackpackOf(engine::Collider& who) {
    return who.gameObject().GetComponentInChildren<BackpackController>();
}

}  // namespace

void FillToaletDestination::Start() {
    TimingObjectiveDestination::Start();
    loaderPos = GetObjectiveLoaderTransform().position();
}

ToaletStateController* FillToaletDestination::Stall() {
    // A failed lookup is not remembered but tried again on the next call, so callers must test the
    // result for null.
    if (!toaletStateController.Get())
        toaletStateController = gameObject().GetComponentInParent<ToaletStateController>();
    return toaletStateController.Get();
}

void FillToaletDestination::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kStaffTag) && !other.CompareTag(kPlayerTag)) return;
    BackpackController* backpack = BackpackOf(other);
    // Tested before the base class is called, so an empty carrier gets neither a ring nor the
    // buzz.
    if (!backpack || backpack->IsEmpty()) return;
    TimingObjectiveDestination::OnLoader(other);
    if (other.CompareTag(kPlayerTag))
        if (auto* vibration = SingletonSceneScript<Base::Vibrate::VibrateController>::TryInstance())
            vibration->Vibrate(kVibrateMilliseconds, kVibrateAmplitude);
}

void FillToaletDestination::EndObjectiveLoader() {
    engine::Collider* served = npc.Get();
    BackpackController* backpack = served ? BackpackOf(*served) : nullptr;
    // The carrier may have emptied its backpack elsewhere while the ring ran: no item, no refill.
    if (!backpack || backpack->IsEmpty()) {
        EmptyRing();
        return;
    }
    // The tutorial's refill hint is done with once a stall is filled.
    if (auto* tutorial = SingletonSceneScript<TutorialController>::TryInstance();
        tutorial && tutorial->CheckTutorial(TutorialIndexEnum::OpenAbilityPopup)) {
        tutorial->HideMissionDirection();
        tutorial->ShowPlayerTutorial("");
    }
    Observer::Instance().Notify(SunvaleQuestKey::Q_9, 1);
    backpack->RemoveLastObject(loaderPos);
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    ToaletStateController* stall = Stall();
    if (stall)
        if (DoorController* door = stall->DoorController()) door->OpenDoor();
    engine::Ref<FillToaletDestination> self = this;
    // The delayed call holds references and tests both, since the spot or the stall may be
    // destroyed before it runs.
    engine::Ref<ToaletStateController> stallRef = stall;
    // Timed by the stall: the spot hides itself on the way.
    engine::Component* timer = stall ? static_cast<engine::Component*>(stall) : this;
    timer->DelayedCall(kUsableDelayRealSeconds, [self, stallRef] {
        FillToaletDestination* live = self.Get();
        if (!live) return;
        // Named with its class on purpose: a plain virtual call would come back to this override,
        // take another item and start another timer.
        live->TimingObjectiveDestination::EndObjectiveLoader();
        if (ToaletStateController* s = stallRef.Get()) s->ChangeAvailableToalet();
        // Sent last, so observers that look at the stall find its change already made.
        Observer::Instance().Notify(ObserverKey::CHANGE_STATE_SLOT, &live->gameObject());
    });
}
