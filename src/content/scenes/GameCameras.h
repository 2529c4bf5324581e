#pragma once
// The game's camera rig: the real camera with its brain, the main virtual camera that
// follows the player from above at about 55 degrees (portrait framing, a little damping so
// walking reads smooth), the highlight camera (off until a highlight raises it) and the
// tour director.
//
//   Main Camera        tag "MainCamera": Camera and CameraBrain (0.5 s ease-in-out blends)
//   MainVirtualCamera  VirtualCamera, priority 10, MainVirtualCinematicController
//   HighlightCamera    VirtualCamera, priority 0 and disabled, NPCHighlightCamera
//   CameraDirector     ViewrigDirectionController
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class NPCHighlightCamera;
class ViewrigDirectionController;
class MainVirtualCinematicController;

namespace content {

struct GameCameras {
    engine::CameraBrain* brain = nullptr;
    engine::VirtualCamera* main = nullptr;
    MainVirtualCinematicController* cinematic = nullptr;
    NPCHighlightCamera* highlight = nullptr;
    ViewrigDirectionController* tours = nullptr;
};

GameCameras BuildGameCameras(engine::Scene& scene, engine::GameObject& player);

}  // namespace content
