#pragma once
// The character of a room attendant. Its row is "Room_Cleaner_" + its slot's level: the
// walking speed and the time a clean spot takes it.
#include <memory>

#include "world/states/NPCCharacter.h"

class RoomAttendantStaffStateController : public NPCCharacter {
  public:
    static constexpr const char* kRowPrefix = "Room_Cleaner_";

    void LoadConfig() override;
    void LevelUpCharacter() override;
    virtual std::shared_ptr<NPCDefinitionConfig> GetRoomCleanerConfig() { return config; }
};
