#pragma once
// The engine's showcase: a small garden with walls where a figure walks by the stick,
// helpers walk round the walls, a pad lights up when stepped on, a jointed doll falls and
// settles, a fountain sparkles under soft shadows, and a dialog tweens in with text and
// icons. Start it with `--scene Showcase`.
namespace content {

inline constexpr const char* kShowcaseScene = "Showcase";
void RegisterShowcaseScene();

}  // namespace content
