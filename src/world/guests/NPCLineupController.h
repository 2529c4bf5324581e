#pragma once
// A line of guests on numbered slots, slot 0 at the head. A guest who joins walks to the
// next free slot (the last one when the line is longer than its slots) and turns to
// `lookAtAngle`; taking guests off the head moves everybody up one slot after another and
// then announces "AddCustomerToLobby", which makes spawners refill the line.
#include <deque>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCMissionInformation.h"
#include "world/states/ObjectState.h"

class Customer;

class NPCLineupController : public engine::Component {
  public:
    static constexpr float kSlotMetres = 1.2f;        // a guest this near its slot stands in it
    static constexpr float kSortDelaySeconds = 0.5f;  // scaled time before moving up
    static constexpr float kSortStepSeconds = 0.1f;   // between two guests moving up
    static constexpr float kTurnSeconds = 0.2f;

    std::vector<engine::Ref<engine::GameObject>> lstPositionLobby;  // slots, head first
    engine::Vec3 lookAtAngle{0};                                    // Euler degrees a waiting guest faces
    ObjectState moveState = ObjectState::Move;
    ObjectState idleState = ObjectState::Idle;
    std::deque<engine::Ref<Customer>> lstCustomerIntoLobby;

    void AddToLineup(Customer* guest, ObjectState move, ObjectState idle, float speed);
    // Takes the head guest off the line and sends it to `target`; null when nobody queues.
    Customer* MoveToMission(engine::GameObject* target);
    // The first guests, one per entry, each at the entry's speed.
    std::vector<Customer*> MoveToMission(const std::vector<NPCMissionInformation>& targets);
    bool IsFullLineup() const { return lstCustomerIntoLobby.size() >= lstPositionLobby.size(); }
    int GetNPCOnLineUp() const { return static_cast<int>(lstCustomerIntoLobby.size()); }
    Customer* GetFirstCustomer() const;
    // Whether at least `count` guests queue and each of the first `count` stands at its slot.
    bool IsHasNPCAvailable(int count) const;
    virtual engine::Vec3 GetLastPosition() const;

  protected:
    virtual engine::Routine SortPosition();

  private:
    Customer* TakeHead(engine::GameObject* target);
    engine::Vec3 SlotPosition(size_t index) const;
    engine::RoutineHandle sorting_;
};
