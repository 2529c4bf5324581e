#pragma once
// A test scene for the HUD and the first tutorial hints: the currency bar over a front
// desk on the lawn. "AddCash" and "AddGems" grant currency as the game's rewards do (the
// record changes, icons fly, the counter rolls when the first lands); two seconds after
// the start the first step passes, as the player's start pause does, and the walk hint and
// the desk hint show; "CheckIn" stands in for reaching the desk; "Hint" shows the mask,
// the bubble and a hand on "AddCash"; "QuestButton" flies in when the walking step comes,
// and a tap on it shows a right-pointing hand and the bubble. Start it with `--scene Hud`.
namespace content {

inline constexpr const char* kHudShowcaseScene = "Hud";
void RegisterHudShowcaseScene();

}  // namespace content
