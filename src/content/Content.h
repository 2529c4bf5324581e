#pragma once
// Registers everything the game's content provides (sounds, models, templates, scenes)
// with the engine's registries, so code can load them by path. Assets are made on first
// use, not here, so that the first scene starts quickly.
namespace content {

void RegisterAll();

}  // namespace content
