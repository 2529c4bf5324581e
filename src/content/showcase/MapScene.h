#pragma once
// A test scene for the map builder: the first area of a small inn laid out by a map
// manager, with the first guest room built and every other buildable (two guest rooms, a
// cleaner, a receptionist, a toilet block and the second area) behind its construction
// site. Pads show up as their conditions open; paying one grows the built thing out of
// its site, and the next pads follow. A first run starts past the tutorial with 1,500 cash.
// Start it with `--scene Map`.
namespace content {

inline constexpr const char* kMapScene = "Map";
void RegisterMapScene();

}  // namespace content
