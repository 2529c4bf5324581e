#pragma once
// A part of a built room that changes with the room's level and chosen look (the interior,
// the décor). The room's position calls it on every upgrade and on every preview.
#include "core/save/ProgressionRecords.h"

class IUpLevel {
  public:
    virtual ~IUpLevel() = default;
    virtual void OnUplevel(ItemUpgradeRoomType type, int level) = 0;
};
