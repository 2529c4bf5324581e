#pragma once
// The room upgrade choice, opened when a guest room reaches level 2 or more: three looks,
// each shown on the room by its preview button and taken by its take button. While it is
// open the world nearly stops (time scale 0.01) and the HUD is hidden; a take grants the
// option's stars and closes it, and then the room position announces the new level. It has
// no close button: only a take ends it.
#include <vector>

#include "core/ui/AnimationBasePopup.h"
#include "core/ui/UiAction.h"
#include "engine/ui/Text.h"
#include "world/progression/ItemUpgradeRoom.h"

class PopupUpgradeRoom : public UI::Presenter::Base::AnimationBasePopup {
  public:
    static constexpr float kOpenTimeScale = 0.01f;
    static constexpr float kFixedStepSeconds = 0.02f;

    engine::Ref<engine::Text> txtLevel;
    std::vector<engine::Ref<ItemUpgradeRoom>> optionsUpgradeRooms;
    // Camera layer masks while open and after it closes; 0 leaves the camera alone.
    uint32_t openMask = 0;
    uint32_t closeMask = 0;
    int defaultStar = 0;

    void InitializePopup(const std::any& payload) override;
    void HidePopup(UiResultAction endHide, bool isActive) override;
    void OnDestroy() override;
    void SetClosePopup(UiAction callback) { closePopup = std::move(callback); }
    // An option's answer: the room shows that look; a take also closes the dialog.
    void OnUpgradeRoomLevelHandler(ItemUpgradeRoomType type, bool close);
    bool IsShown() const { return shown; }

  private:
    UiAction closePopup;
    bool shown = false;
};
