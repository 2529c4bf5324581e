#pragma once
// A test scene for the pay pads: a lawn with the first guest room built, the slot of
// "Room_2" with its pad, a wallet counter, and a player walked by the on-screen stick.
// Standing on the pad drains the wallet and builds the room; its upgrade pad then opens
// the room upgrade choice. A save from an earlier run is taken as it is; a first run
// starts as a player past the tutorial with the storage built and 300 cash.
// Start it with `--scene Pads`.
namespace content {

inline constexpr const char* kPadShowcaseScene = "Pads";
void RegisterPadShowcaseScene();

}  // namespace content
