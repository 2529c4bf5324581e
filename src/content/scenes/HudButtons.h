#pragma once
// The main-screen buttons on the HUD, in the two side columns under the currency bar, and
// the inn's name on its sign between them.
//
// Left column, top down: "SettingButton" (gear), "WorldMapButton" (map), "AbilityButton"
// (boot). Right column: "ShopButton" (revealed at the step UnlockCollectionIcon),
// "FundButton" (trophy), "DailyQuestButton" (quest), "MissionButton" (flag). Each button is
// an icon image of 130 reference units on a round frame, its parent, whose image hides with
// it; the red dots ("Badge") are child objects. The sign is "InnSign" with its text "Name".
namespace engine {
class GameObject;
}  // namespace engine

namespace content {

void BuildMainScreenButtons(engine::GameObject& hud);

}  // namespace content
