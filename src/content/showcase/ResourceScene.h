#pragma once
// A test scene for the resource presenters: a shelf of collection points across the top
// (stars, hearts, and the heroes' point that takes every other resource), a row that
// grows a presenter for each resource announced, a card asking for 3 x 10 stars, and
// buttons that collect stars, hearts or a trophy: each announces its resource and flies
// its icons from the button to its point.
// Start it with `--scene Resources`.
namespace content {

inline constexpr const char* kResourceScene = "Resources";
void RegisterResourceScene();

}  // namespace content
