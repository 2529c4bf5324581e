#pragma once
// One option of the room upgrade choice: its stars and money multiplier for the new
// level, a preview button that shows the look on the room, and a take button. The special
// option costs a rewarded ad and gives more stars. Both buttons are used while the world
// runs at a time scale of 0.01, so the template sets them without a click lock.
#include <functional>

#include "core/save/ProgressionRecords.h"
#include "core/ui/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/progression/RoomUpgradeDetail.h"

class ItemUpgradeRoom : public engine::Component {
  public:
    // The option's answer: its type, and whether the dialog should close (a take).
    using UpgradeCallback = std::function<void(ItemUpgradeRoomType, bool)>;
    static constexpr const char* kAdPlacement = "Ads_UpgradeRoom";

    ItemUpgradeRoomType type = ItemUpgradeRoomType::Normal01;
    engine::Ref<UIButton> overview;
    engine::Ref<UIButton> btnGet;
    engine::Ref<engine::Image> iconNextLevel;
    engine::Ref<engine::Text> txtBonusStar;
    engine::Ref<engine::Text> txtBonusMoney;

    void Start() override;
    void OnInit(UpgradeCallback callback, const RoomUpgradeDetail& detail);
    void OnShowOverViewRoom();
    void OnGetRoom();
    void OnUpgradeRoom();
    // The stars this option grants at the detail's level.
    int Stars() const;
    // "IconUpgradeTable/lv" + level + "_" + the type's number.
    static std::string IconPath(int level, ItemUpgradeRoomType type);

  private:
    UpgradeCallback onUpgradeCallback;
    RoomUpgradeDetail data;
};
