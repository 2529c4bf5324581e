#pragma once
// Builds and dresses a room's interior. The interior on show (`roomCurrent`) holds a
// TableController with the pieces of mess; a dirty room shows them all, and each clean
// spot's type tidies the pieces of its type. A broken room swaps in `roomBroken`.
//
// From level 2 a room wears the interior of its chosen variant (Normal01, Normal02,
// SpecialAds), saved per room; the lists hold each variant's templates by level - 2. On
// start it puts back the saved variant and the saved broken state, and from
// kWatchDelayRealSeconds later follows changes of the broken flag.
#include <any>
#include <vector>

#include "core/save/ProgressionRecords.h"
#include "engine/camera/VirtualCamera.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/rooms/CleanType.h"
#include "world/rooms/IUpLevel.h"

class ObjectInformationController;

class RoomDecorator : public engine::Component, public IUpLevel {
  public:
    static constexpr float kBrokenGrowSeconds = 0.5f;
    static constexpr float kBrokenShrinkSeconds = 0.1f;
    static constexpr float kWatchDelayRealSeconds = 2;
    static constexpr int kHighlightPriority = 25;

    std::vector<const engine::Blueprint*> lstRoomType1, lstRoomType2, lstRoomTypeAds;  // by level - 2
    engine::Ref<engine::GameObject> roomCurrent;
    engine::Ref<engine::GameObject> roomBroken;
    bool roomTypeForward = false;  // interiors stand turned 180 degrees
    engine::Ref<engine::VirtualCamera> highlightCamera;
    engine::Ref<ObjectInformationController> mainRoomPosition;  // found in the parents when unset

    void Start() override;
    void OnDestroy() override;

    // Shows the interior of `variant` at `level` (from 2) in place of the current one and
    // saves the variant; with `highlight`, its effects show and the room's camera takes over.
    void CreateNewRoom(ItemUpgradeRoomType variant, int level, bool highlight = false);
    // A preview or a choice: the look of `variant` at `level`, shown with its effects.
    void OnUplevel(ItemUpgradeRoomType variant, int level) override;
    // The choice is final: the camera and the interior's effects go back.
    void OnCompletedUplevel();

    // Every piece of mess of the interior on show becomes dirty.
    void OnDirtyTable();
    // Every piece of that type becomes clean.
    void CleanTrash(CleanType type);
    void ShowRoomBroken();
    void HideRoomBroken();

  private:
    const std::vector<const engine::Blueprint*>& TemplatesOf(ItemUpgradeRoomType variant) const;
    void FollowBroken(const std::any& payload);
    bool brokenShown_ = false;
};
