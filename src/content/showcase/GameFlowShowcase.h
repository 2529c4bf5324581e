#pragma once
// A test scene for the game-flow, weighted-pick and earlier offline-reward kit. "Win",
// "Draw", "Lose", "Pause", "GoOn" and "Quit" send the match's topics as a match would and
// the board shows what the flow made of them (the first result stands; "NewMatch" forgets
// it); the star turns in game time, so it stops while paused. "DrawChest" draws from a
// weighted pool (cash 6, gems 3, token 1) and keeps a tally; "Roll" reads the range "2-4".
// "Away95" stores a moment 95 minutes ago as the last time and opens the earlier offline
// dialog with what that time earns; its ad button doubles the amount and closes it.
// Start it with `--scene GameFlow`.
namespace content {

inline constexpr const char* kGameFlowShowcaseScene = "GameFlow";
void RegisterGameFlowShowcaseScene();

}  // namespace content
