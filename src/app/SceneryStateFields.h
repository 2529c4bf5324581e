#pragma once
// The playtest `state` fields of the scenery beyond the inn:
//   `zombies`   {zones, alive, hidden, dead, ragdolls, auto, sentinel, shots, north}: the
//               zombie zones at work; the zombies walking, hidden from afar, killed and
//               thrown, in all and in the auto and the sentinel zones apart; the bullets
//               every gun has fired so far; the northernmost z any zombie's body reaches
//               (null with no zombie)
//   `billiard`  {balls, pocketed, away, rolling}: the balls of every table, those taken off
//               by a pocket, those shown but off their starting place, and whether any
//               still rolls
namespace app {

void RegisterSceneryStateFields();

}  // namespace app
