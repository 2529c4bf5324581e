#pragma once
// The ice-cream stand's counter. A guest the stand sends here steps into the counter's
// zone, turns to the server's place and waits; with a server behind the counter (the
// player standing in `staffPosition`, or a staff member who once stood there, for good)
// the ring fills, and when it is full a cone jumps from the server into the guest's left
// hand. The guest then walks out, the stand takes its pay and sends the next guest.
//
// One guest is served at a time: another guest brushing the zone meanwhile is ignored. A
// cone already being prepared is finished even when the player steps away.
#include "engine/physics/Collider.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Ref.h"
#include "world/rooms/ObjectiveLoaderPosition.h"
#include "world/rooms/TimingObjectiveDestination.h"

class Customer;

class CustomerLoaderPosition : public TimingObjectiveDestination {
  public:
    static constexpr const char* kGuestTag = "Customer";
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr const char* kStaffTag = "Cleaning Staff";
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kJumpPower = 3;  // world units above the straight line
    static constexpr int kJumps = 1;
    static constexpr float kJumpSeconds = 0.2f;

    engine::Ref<ObjectiveLoaderPosition> staffPosition;  // behind the counter
    const engine::Blueprint* iceCreamObj = nullptr;      // the cone, posed as held in a hand
    engine::Ref<Customer> customer;                      // the guest at the counter
    engine::Ref<engine::Collider> staffCollider;         // the player, while behind the counter
    bool hasStaff = false;                               // a staff member serves, for good
    bool isLoading = false;                              // a cone is being prepared

    void Start() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override {}
    void EndObjectiveLoader() override;

    void StaffMoveOn(engine::Collider& other);
    void StaffMoveOutside(engine::Collider& other);

    bool HasServer() const { return hasStaff || staffCollider; }

  private:
    void HandOver(const engine::Ref<Customer>& guest, const engine::Ref<engine::GameObject>& cone);
};
