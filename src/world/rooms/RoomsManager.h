#pragma once
// Keeps every guest room that has announced itself, in the order they did.
#include <any>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class RoomController;

class RoomsManager : public engine::Component {
  public:
    std::vector<engine::Ref<RoomController>> lstRoom;

    void Awake() override;
    void OnDestroy() override;
    // The first room that is clean and not assigned, or null.
    RoomController* GetRoomCLean() const;

  private:
    void AddRoom(const std::any& payload);
};
