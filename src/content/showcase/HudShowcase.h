#pragma once
// A test scene for the HUD and the first tutorial hints: the currency bar over a front
// desk on the lawn. "AddCash" and "AddGems" grant currency as the game's rewards do (the
// record changes, icons fly, the counter rolls when the first lands); two seconds after
// the start the first step passes, as the player's start pause does, and the walk hint and
// the desk hint show; "NextStep" passes the current step as its own event would (the
// cleaning step shows a clean spot with its marker, the third room's step the pad's hint
// after two seconds, the desk focus step the desk hint again); "Hint" shows the mask,
// the bubble and a hand on "AddCash"; "QuestButton" flies in when the walking step comes,
// and a tap on it shows a right-pointing hand and the bubble. Start it with `--scene Hud`.
namespace content {

inline constexpr const char* kHudShowcaseScene = "Hud";
void RegisterHudShowcaseScene();

}  // namespace content
