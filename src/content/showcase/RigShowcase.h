#pragma once
// A test scene for the camera rigs, over three islands and a wall map. The tabs at the
// bottom pick a rig and the row above them its actions: "Views" jumps between the mine,
// battle and build viewpoints, slides, shakes and rumbles the camera; "Movie" flies a
// cinematic move out and back; "Drag" pans over the ground and zooms in on the island;
// "Pinch" pans and pinches on the island's plane; "Follow" moves the camera with a balloon
// that keeps pace; "Map" and "Glide" drag the orthographic camera over the wall map. A tap
// on a guest makes it hop (the tap raycaster); the island signs face the camera. The line
// at the top reads out the camera. Start it with `--scene Rigs`.
namespace content {

inline constexpr const char* kRigShowcaseScene = "Rigs";
void RegisterRigShowcaseScene();

}  // namespace content
