#pragma once
// The room upgrade choice's template, "Assets/Popup/PopupUpgradeRoom.blueprint": a panel
// along the bottom of the screen (the room stays in sight above it for the previews) with
// the level on its ribbon and three option cards side by side, Normal01, Normal02 and the
// special SpecialAds. Each card shows its icon ("IconUpgradeTable/lv<level>_<type>"), its
// stars and money multiplier, a "Look" button that previews it on the room and a take
// button (the special one shows the ad ticket). There is no close button, the show tween
// counts real time and the buttons have no click lock: the world runs at a time scale of
// 0.01 while it is open.
namespace content {

void RegisterUpgradeRoomPopup();

}  // namespace content
