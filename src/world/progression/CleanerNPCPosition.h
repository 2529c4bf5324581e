#pragma once
// The staff slot of a room attendant: it starts the attendant's work when the slot starts
// with one hired and after every purchase (hire and level-up).
#include "world/progression/NpcPosition.h"

class RoomAttendant;

class CleanerNPCPosition : public NpcPosition {
  public:
    void Start() override;
    void OnFillCompleted(bool hasEffect) override;
    void ChangeObjectInformation(const Observer::Payload& payload) override;
    void OnCreateNpc() override;

  private:
    RoomAttendant* Attendant() const;
};
