#pragma once
// Builds and dresses a room's interior. The interior on show (`roomCurrent`) holds a
// TableController with the pieces of mess; a dirty room shows them all, and each clean
// spot's type tidies the pieces of its type. A broken room swaps in `roomBroken`.
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/rooms/CleanType.h"

class RoomDecorator : public engine::Component {
  public:
    static constexpr float kBrokenGrowSeconds = 0.5f;
    static constexpr float kBrokenShrinkSeconds = 0.1f;

    std::vector<const engine::Blueprint*> lstRoomType1, lstRoomType2, lstRoomTypeAds;  // by level - 2
    engine::Ref<engine::GameObject> roomCurrent;
    engine::Ref<engine::GameObject> roomBroken;
    bool roomTypeForward = false;

    // Every piece of mess of the interior on show becomes dirty.
    void OnDirtyTable();
    // Every piece of that type becomes clean.
    void CleanTrash(CleanType type);
    void ShowRoomBroken();
    void HideRoomBroken();
};
