/*
 * Turns a guest's errands into walking targets and animation states. NextMission and MoveOut give
 * the mover a target, start it with MoveToTarget and then put the character in a moving state.
 * RandomMoveOutAction ends the stay by handing the guest to a toilet block's lineup or to MoveOut,
 * whose arrival callback destroys it. The request bubble is held in specialRequest between
 * ShowSpecialRequest and HideSpecialRequest.
 */
#include "world/guests/Customer.h"

#include <algorithm>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "world/guests/CustomerStateController.h"
#include "world/guests/SpecialRequestManager.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/rooms/ToaletController.h"
#include "world/states/NPCMoveController.h"

::CustomerStateController* Customer::CustomerStateController() {
    // An empty cache is looked up again on the next call, so a component missing at first can
    // still be found later.
    if (!customerStateController_)
        customerStateController_ = gameObject().GetComponent<::CustomerStateController>();
    return customerStateController_.Get();
}

void Customer::NextMission() {
    engine::GameObject* target = GetMission();
    NPCMoveController* mover = MoveController();
    if (!target || !mover) return;
    const auto* zone = target->GetComponentInChildren<ObjectiveLoaderPosition>(true);
    mover->target = zone ? zone->transform().position() : target->transform().position();
    mover->MoveToTarget();
    if (NPCCharacter* character = CharacterState()) character->ChangeState(ObjectState::Move);
}

void Customer::RandomMoveOutAction() {
    missions.clear();
    RebuildView();
    // Three guests in four look for a toilet first.
    if (engine::World::Current()->random().Range(0, kToiletOdds) > 0) {
        const engine::Vec3 at = transform().position();
        std::vector<ToaletController*> blocks =
            engine::World::Current()->FindObjectsOfType<ToaletController>();
        // Squared lengths order the blocks as true distances would, without a square root: 3 m and
        // 4 m compare as 9 and 16. Equal distances keep the order of the search.
        std::stable_sort(
            blocks.begin(), blocks.end(), [&at](const ToaletController* a, const ToaletController* b) {
                const engine::Vec3 da = a->transform().position() - at, db = b->transform().position() - at;
                return glm::dot(da, da) < glm::dot(db, db);
            });
        for (ToaletController* block : blocks) {
            if (!block->IsAvailableSlot() || !block->IsAvailable()) continue;
            block->AddToLineup(this, ObjectState::Run, ObjectState::Idle, kToiletSpeed);
            return;
        }
    }
    MoveOut();
}

void Customer::MoveOut() {
    // Set before the mover is checked, so the guest is marked as leaving even when it can't walk.
    isMoveOut = true;
    NPCMoveController* mover = MoveController();
    if (!mover) return;
    if (!endPosition) endPosition = engine::World::Current()->FindWithTag(kExitTag);
    if (engine::GameObject* exit = endPosition.Get()) mover->target = exit->transform().position();
    // The walk may outlast the guest, so the callback holds a reference to check on arrival, not a
    // bare pointer.
    engine::Ref<engine::GameObject> self = &gameObject();
    mover->MoveToTarget([self] {
        if (engine::GameObject* guest = self.Get()) engine::World::Current()->Destroy(guest);
    });
    mover->SetSpeed(kLeaveSpeed);
    if (NPCCharacter* character = CharacterState()) character->ChangeState(ObjectState::Run);
    DelayedCall(kResumeRealSeconds, [this] {
        if (NPCMoveController* walker = MoveController()) walker->OnContinueMove();
        if (NPCCharacter* character = CharacterState()) character->ChangeState(ObjectState::Run);
    });
}

void Customer::FixedPosition(const engine::Vec3& point, float seconds, ObjectState state) {
    if (NPCCharacter* character = CharacterState()) character->ChangeState(state);
    // The guest's own height at the moment of the call is kept, so point.y has no effect.
    engine::Tweens::Move(transform(), {point.x, transform().position().y, point.z}, seconds);
}

void Customer::FixedPositionAndLookAt(const engine::Vec3& lookAt, const engine::Vec3& point, float seconds,
                                      ObjectState state) {
    FixedPosition(point, seconds, state);
    engine::Vec3 toward = lookAt - transform().position();
    toward.y = 0;
    // With lookAt straight above, below or at the guest there is no heading to compute, so it
    // slides without turning.
    if (glm::length(toward) < 1e-4f) return;
    // Yaw is measured from +z towards +x: a direction of (1, 0, 0) gives 90 degrees and (0, 0, 1)
    // gives 0.
    const float yaw = glm::degrees(std::atan2(toward.x, toward.z));
    engine::Tweens::Rotate(transform(), {0, yaw, 0}, seconds);
}

void Customer::ShowSpecialRequest() {
    if (specialRequestController) {
        // An earlier bubble, even a hidden one, is destroyed first so that copies don't pile up on
        // the guest.
        if (engine::GameObject* shown = specialRequest.Get()) engine::World::Current()->Destroy(shown);
        specialRequest = engine::World::Current()->Instantiate(*specialRequestController, &transform());
    }
    if (NPCCharacter* character = CharacterState()) character->ChangeState(ObjectState::Waving);
}

void Customer::HideSpecialRequest() {
    engine::GameObject* bubble = specialRequest.Get();
    if (!bubble) return;
    // The request of the kind now running is over. Once the pause has begun no kind is
    // current, and the bubble just goes.
    const auto* requests = SingletonSceneScript<SpecialRequestManager>::TryInstance();
    if (const auto type = requests ? SpecialRequestFromName(requests->CurrentSpecialRequest()) : std::nullopt)
        Observer::Instance().Notify(ObserverKey::COMPLETED_SPECIAL_REQUEST, *type);
    // Only hidden: specialRequest still refers to it, and the next ShowSpecialRequest destroys it.
    bubble->SetActive(false);
}

void Customer::ChangeToStartActionInRoom() {
    if (NPCChangeMaterial* looks = changeMaterialController.Get()) looks->SetMaterial(0);
}

void Customer::ChangeToEndActionInRoom() {
    if (NPCChangeMaterial* looks = changeMaterialController.Get()) looks->SetToDefault();
}

engine::Transform* Customer::LeftHand() {
    // Looked up each time: a guest's look (and the hand with it) may be swapped.
    return leftHandPath.empty() ? nullptr : transform().Find(leftHandPath);
}
