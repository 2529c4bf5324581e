#pragma once
// Builds a guest room's interior for its level and chosen look. The templates are listed
// per look (Normal01, Normal02, SpecialAds), each indexed by level - 2; level 1 keeps the
// interior the room was built with. The chosen look is saved per room, so a restarted game
// shows the room as it was left.
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/rooms/IUpLevel.h"

class ObjectInformationController;

class RoomDecorator : public engine::Component, public IUpLevel {
  public:
    std::vector<const engine::Blueprint*> lstRoomType1, lstRoomType2, lstRoomTypeAds;
    engine::Ref<engine::GameObject> roomCurrent;
    bool roomTypeForward = false;  // interiors turned half round

    // Shows the saved look of the room's saved level.
    void Start() override;
    // A preview or a choice: the look of `type` at `level`, saved for the room.
    void OnUplevel(ItemUpgradeRoomType type, int level) override;
    // The choice is final.
    void OnCompletedUplevel() {}
    void CreateNewRoom(ItemUpgradeRoomType type, int level);

  private:
    const std::vector<const engine::Blueprint*>& TemplatesOf(ItemUpgradeRoomType type) const;
    // The id of the position above the room.
    std::string RoomId() const;
};
