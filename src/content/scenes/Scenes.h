#pragma once
// The game's two scenes: "Loading", shown first, and "Prototype", the inn.
namespace content {

void RegisterGameScenes();

}  // namespace content
