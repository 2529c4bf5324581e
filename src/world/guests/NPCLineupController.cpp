/*
 * Keeps the queue as a deque whose index is also the slot number, so taking the head shifts
 * everybody's slot by one. AddToLineup sends a newcomer to its slot, both MoveToMission forms
 * remove guests through TakeHead, and SortPosition then walks the rest forward. Its closing
 * ADD_CUSTOMER_TO_LOBBY notice tells listeners that the line has moved. Arrival callbacks set the
 * idle state only if the guest still exists.
 */
#include "world/guests/NPCLineupController.h"

#include <glm/geometric.hpp>

#include "core/bus/Observer.h"
#include "core/bus/ObserverKey.h"
#include "engine/tween/Tweens.h"
#include "world/guests/Customer.h"
#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

engine::Vec3 NPCLineupController::SlotPosition(size_t index) const {
    // The early return also keeps size() - 1 from wrapping round on an empty list. Past the end
    // the last slot is used: with 3 slots, index 5 gives slot 2.
    if (lstPositionLobby.empty()) return transform().position();
    const engine::GameObject* slot = lstPositionLobby[std::min(index, lstPositionLobby.size() - 1)].Get();
    return slot ? slot->transform().position() : transform().position();
}

engine::Vec3 NPCLineupController::GetLastPosition() const {
    return SlotPosition(lstCustomerIntoLobby.empty() ? 0 : lstCustomerIntoLobby.size() - 1);
}

void NPCLineupController::AddToLineup(Customer* guest, ObjectState move, ObjectState idle, float speed) {
    // Remembered for the whole line: SortPosition uses the states of the latest call for every
    // guest it moves.
    moveState = move;
    idleState = idle;
    if (!guest) return;
    // Queued before GetLastPosition is asked, since that returns the slot of the last guest in the
    // deque: the third to join has index 2.
    lstCustomerIntoLobby.emplace_back(guest);
    guest->transform().SetParent(&transform());
    NPCMoveController* mover = guest->MoveController();
    if (!mover) return;
    mover->target = GetLastPosition();
    engine::Ref<Customer> waiting = guest;
    const engine::Vec3 facing = lookAtAngle;
    mover->MoveToTarget([waiting, idle, facing] {
        Customer* live = waiting.Get();
        if (!live) return;
        if (NPCCharacter* character = live->CharacterState()) character->ChangeState(idle);
        engine::Tweens::Rotate(live->transform(), facing, kTurnSeconds);
    });
    if (NPCCharacter* character = guest->CharacterState()) character->ChangeState(move);
    mover->SetSpeed(speed);
}

Customer* NPCLineupController::TakeHead(engine::GameObject* target) {
    while (!lstCustomerIntoLobby.empty() && !lstCustomerIntoLobby.front()) lstCustomerIntoLobby.pop_front();
    if (lstCustomerIntoLobby.empty()) return nullptr;
    Customer* guest = lstCustomerIntoLobby.front().Get();
    lstCustomerIntoLobby.pop_front();
    guest->transform().SetParent(nullptr);
    guest->PushMission(target);
    return guest;
}

Customer* NPCLineupController::MoveToMission(engine::GameObject* target) {
    Customer* guest = TakeHead(target);
    // A pass under way is stopped and begun again, so that one pass with the new order runs, not
    // two giving rival targets.
    if (sorting_) StopRoutine(sorting_);
    sorting_ = StartRoutine(SortPosition());
    return guest;
}

std::vector<Customer*> NPCLineupController::MoveToMission(const std::vector<NPCMissionInformation>& targets) {
    std::vector<Customer*> sent;
    if (lstCustomerIntoLobby.empty()) return sent;
    for (const NPCMissionInformation& entry : targets) {
        if (lstCustomerIntoLobby.empty()) break;
        if (Customer* head = lstCustomerIntoLobby.front().Get())
            if (NPCMoveController* mover = head->MoveController()) mover->SetSpeed(entry.speed);
        // TakeHead skips guests that are gone, so the result can be shorter than targets.
        if (Customer* guest = TakeHead(entry.objectMission.Get())) sent.push_back(guest);
    }
    if (sorting_) StopRoutine(sorting_);
    sorting_ = StartRoutine(SortPosition());
    return sent;
}

Customer* NPCLineupController::GetFirstCustomer() const {
    return lstCustomerIntoLobby.empty() ? nullptr : lstCustomerIntoLobby.front().Get();
}

bool NPCLineupController::IsHasNPCAvailable(int count) const {
    if (count <= 0) return true;
    if (static_cast<int>(lstCustomerIntoLobby.size()) < count) return false;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const Customer* guest = lstCustomerIntoLobby[i].Get();
        // Distance includes height: 1.1 m from the slot counts as standing there, 1.3 m does not.
        if (!guest || glm::length(guest->transform().position() - SlotPosition(i)) >= kSlotMetres)
            return false;
    }
    return true;
}

engine::Routine NPCLineupController::SortPosition() {
    co_await engine::Seconds(kSortDelaySeconds);
    // The line can change during the waits below, so the pass walks a copy taken after the delay;
    // guests who join later are sent to their slots by AddToLineup.
    const std::vector<engine::Ref<Customer>> snapshot(lstCustomerIntoLobby.begin(),
                                                      lstCustomerIntoLobby.end());
    for (size_t i = 0; i < snapshot.size(); ++i) {
        Customer* guest = snapshot[i].Get();
        if (!guest) continue;
        NPCMoveController* mover = guest->MoveController();
        if (mover) mover->target = SlotPosition(i);
        if (NPCCharacter* character = guest->CharacterState()) character->ChangeState(moveState);
        engine::Ref<Customer> waiting = guest;
        const ObjectState idle = idleState;
        if (mover)
            mover->MoveToTarget([waiting, idle] {
                if (Customer* live = waiting.Get())
                    if (NPCCharacter* character = live->CharacterState()) character->ChangeState(idle);
            });
        co_await engine::Seconds(kSortStepSeconds);
    }
    // Reached only by a pass that wasn't stopped, so two departures within the half-second delay
    // give one notice.
    Observer::Instance().Notify(ObserverKey::ADD_CUSTOMER_TO_LOBBY);
}
