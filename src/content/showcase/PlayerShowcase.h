#pragma once
// The player and the cameras in a small inn of two rooms joined by a doorway, walled all
// round with cut-away front walls: walk it with the stick, bump the walls, go through the
// door. Two buttons on top show a guest with the highlight camera ("Highlight") and tour
// three stops ("Tour": the guest, the lamp, and a balloon that pops before its turn, so
// the tour skips it). Start it with `--scene Player`.
namespace content {

inline constexpr const char* kPlayerShowcaseScene = "Player";
void RegisterPlayerShowcaseScene();

}  // namespace content
