#pragma once
// A room's bed. Only the room's own first guest (a collider tagged "Customer") lies
// down; any other guest touching the bed is sent away. The guest lies for the ring's
// kSleepSeconds, and when the ring is full it tips: its "Customer_List" tip times one
// plus the tip ability, paid as bills of kTipBillValue onto the room's stack (one bill
// when the guest has no row). It keeps lying until the stay ends.
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"
#include "world/states/ObjectState.h"

class RoomController;
class Customer;

class SleepObjectiveDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kGuestTag = "Customer";
    static constexpr float kSleepSeconds = 4;
    static constexpr int kTipBillValue = 5;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kSleepAgainRealSeconds = 2.5f;
    static constexpr int kRequestLook = 2;  // the guest's look while it waits with a request
    static constexpr float kRequestScale = 1.5f;
    static constexpr float kRequestGrowSeconds = 0.5f;

    engine::Ref<RoomController> roomController;  // on the parent, taken before the first frame
    bool isVIPRoom = false;
    ObjectState npcState = ObjectState::Lay;
    bool isShooting = false;

    void Start() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override {}
    void EndObjectiveLoader() override;
    virtual void CreateCash(int amount, const engine::Vec3& position);

    // The guest asks for something instead of lying down: the room's special spot shows,
    // the guest turns to the player, grows and waves under its bubble, and the request runs.
    void ShowSpecialRequest(Customer& guest);
    // Frees the bed: effects off, ring empty, bed shown, the guest forgotten.
    void Reset();
    // Lays the remembered guest down again kSleepAgainRealSeconds later.
    void OnSleep();
    ObjectState NpcState() const { return npcState; }
    bool IsShooting() const { return isShooting; }

  protected:
    // Changes the guest to `state` in its room's look and settles it on the bed's spot,
    // turned to lie along the bed.
    void LayDown(Customer& guest, ObjectState state);

  private:
    int TipOf(const engine::GameObject& guest) const;
};
