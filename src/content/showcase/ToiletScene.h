#pragma once
// A toilet block and the storage on a floor with a navigation mesh, for carrying supplies:
// the player (walked by the stick, a backpack of three on its back) picks rolls up at the
// crate, refills the stalls on their refill spots and throws what is left into the bin.
// Start it with `--scene Toilets`.
namespace content {

inline constexpr const char* kToiletScene = "Toilets";
void RegisterToiletScene();

}  // namespace content
