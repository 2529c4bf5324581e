/*
 * Serves one guest at a time at a counter that needs both a guest and a server, who may arrive in
 * either order. The guest is remembered on arrival, and whichever of the two comes second starts
 * the ring. When the ring ends, a cone jumps to the guest's hand and HandOver sends the guest off.
 * The fields customer and isLoading keep others out from the start until that last step.
 */
#include "world/rooms/CustomerLoaderPosition.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/guests/Customer.h"
#include "world/guests/IceCreamController.h"
#include "world/states/NPCCharacter.h"

void CustomerLoaderPosition::Start() {
    TimingObjectiveDestination::Start();
    if (ObjectiveLoaderPosition* server = staffPosition.Get()) {
        server->startLoader = [this](engine::Collider& other) { StaffMoveOn(other); };
        server->stopLoader = [this](engine::Collider& other) { StaffMoveOutside(other); };
    }
}

void CustomerLoaderPosition::StaffMoveOn(engine::Collider& other) {
    // Once a staff member has stepped on, hasStaff stays set, here and in StaffMoveOutside, so
    // later arrivals and departures make no difference. A player counts only while standing there.
    if (hasStaff) return;
    if (other.CompareTag(kPlayerTag)) {
        staffCollider = &other;
    } else if (other.CompareTag(kStaffTag)) {
        hasStaff = true;
    } else {
        return;
    }
    Customer* waiting = customer.Get();
    if (!waiting || isLoading) return;
    // The guest came first and is waiting, so its own collider is sent through OnLoader again,
    // this time with a server present.
    if (auto* body = waiting->gameObject().GetComponent<engine::Collider>()) OnLoader(*body);
}

void CustomerLoaderPosition::StaffMoveOutside(engine::Collider& other) {
    // Only forgets the player; a service already running keeps isLoading and goes on.
    if (hasStaff || !other.CompareTag(kPlayerTag) || staffCollider.Get() != &other) return;
    staffCollider = nullptr;
}

void CustomerLoaderPosition::OnLoader(engine::Collider& other) {
    if (!other.CompareTag(kGuestTag)) return;
    auto* guest = other.gameObject().GetComponent<Customer>();
    if (!guest || guest->isMoveOut) return;
    // The counter serves one guest at a time; someone passing by is not served.
    if (customer && customer.Get() != guest) return;
    if (isLoading) return;
    // Stored before the server test below, so that StaffMoveOn can find a guest who has to wait.
    customer = guest;
    const engine::Vec3 at = GetObjectiveLoaderTransform().position();
    const engine::Vec3 server =
        staffPosition ? staffPosition->transform().position() : transform().position();
    guest->FixedPositionAndLookAt(server, at, kTurnSeconds, ObjectState::Idle);
    // Without a server the guest has only been placed and turned; no ring starts.
    if (!HasServer()) return;
    TimingObjectiveDestination::OnLoader(other);
    if (NPCCharacter* character = guest->CharacterState()) character->ChangeState(ObjectState::Idle);
    isLoading = true;
}

void CustomerLoaderPosition::EndObjectiveLoader() {
    // The guest and the cone are held as Refs because either may be destroyed while the cone is in
    // the air; HandOver then finds null instead of a dead pointer.
    engine::Ref<Customer> guest = customer;
    Customer* served = guest.Get();
    engine::Ref<engine::GameObject> cone;
    if (served && iceCreamObj) {
        const engine::Vec3 from =
            staffPosition ? staffPosition->transform().position() : transform().position();
        cone = engine::World::Current()->Instantiate(*iceCreamObj, from, engine::Quat(1, 0, 0, 0));
    }
    if (served) served->PopMission();
    EmptyRing();
    engine::Transform* hand = served ? served->LeftHand() : nullptr;
    engine::GameObject* made = cone.Get();
    // With no cone or no hand there is nothing to animate, so the handover happens at once and the
    // counter isn't left blocked.
    if (!made || !hand) {
        HandOver(guest, cone);
        return;
    }
    // During the jump isLoading is still true, so no second service can start.
    engine::Tweens::Jump(made->transform(), hand->position(), kJumpPower, kJumps, kJumpSeconds)
        .OnComplete([this, guest, cone] { HandOver(guest, cone); });
}

void CustomerLoaderPosition::HandOver(const engine::Ref<Customer>& guest,
                                      const engine::Ref<engine::GameObject>& cone) {
    Customer* served = guest.Get();
    engine::GameObject* held = cone.Get();
    engine::Transform* hand = served ? served->LeftHand() : nullptr;
    if (held && hand && iceCreamObj) {
        // The cone's template is posed as held: its own local pose is the one in the hand.
        held->transform().SetParent(hand, false);
        held->transform().SetLocalPosition(engine::Vec3(0));
        held->transform().SetLocalEulerAngles(engine::Vec3(0));
    } else if (held) {
        // A cone whose guest or hand is gone would otherwise stay in the scene.
        engine::World::Current()->Destroy(held);
    }
    if (served) served->MoveOut();
    // This flag and customer both bar newcomers in OnLoader, so the next guest can be served only
    // after both are reset.
    isLoading = false;
    if (auto* stand = gameObject().GetComponentInParent<IceCreamController>()) stand->ClearCustomer();
    customer = nullptr;
}
