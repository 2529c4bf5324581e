/*
 * Builds the camera objects in code and wires them to each other, handing back pointers to the
 * parts the rest of the game drives. The real camera and the main virtual camera start from one
 * shared offset, pitch and field of view, so they agree from the first frame. The brain sits on
 * the real camera and is also given to the tour director, while the highlight camera waits,
 * disabled, on a child object.
 */
#include "content/scenes/GameCameras.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "player/camera/MainVirtualCinematicController.h"
#include "player/camera/NPCHighlightCamera.h"
#include "player/camera/ViewrigDirectionController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kPitchDegrees = 55;
constexpr float kFollowDistance = 22;    // metres from the player along the view
constexpr float kFieldOfView = 40;       // vertical degrees, for a portrait screen
constexpr float kFollowDamping = 0.25f;  // seconds to close most of a gap
constexpr float kBlendSeconds = 0.5f;
constexpr int kMainPriority = 10;

// The downward tilt, in degrees, that looks from the offset back at its origin: {0, 18.0, -12.6}
// gives 55. Sideways x is ignored.
float Pitch(const Vec3& offset) {
    return glm::degrees(std::atan2(offset.y, -offset.z));
}

}  // namespace

GameCameras BuildGameCameras(engine::Scene& scene, GameObject& player) {
    engine::World& world = *engine::World::Current();
    GameCameras rig;
    const float pitch = glm::radians(kPitchDegrees);
    // At 55 degrees and 22 metres this is 18.0 up and 12.6 back along -z, which puts the player in
    // the middle of the view.
    const Vec3 followOffset{0, kFollowDistance * std::sin(pitch), -kFollowDistance * std::cos(pitch)};

    GameObject* eye = world.CreateGameObject("Main Camera", nullptr, &scene);
    eye->SetTag("MainCamera");
    eye->transform().SetPosition(player.transform().position() + followOffset);
    eye->transform().SetEulerAngles({kPitchDegrees, 0, 0});
    eye->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
    rig.brain = eye->AddComponent<engine::CameraBrain>();
    rig.brain->defaultBlend = {engine::BlendStyle::EaseInOut, kBlendSeconds};

    GameObject* main = world.CreateGameObject("MainVirtualCamera", nullptr, &scene);
    // Starting at the follow position leaves the damping no gap to close at first.
    main->transform().SetPosition(player.transform().position() + followOffset);
    main->transform().SetEulerAngles({kPitchDegrees, 0, 0});
    rig.main = main->AddComponent<engine::VirtualCamera>();
    rig.main->priority = kMainPriority;
    rig.main->follow = &player;
    rig.main->followOffset = followOffset;
    rig.main->followDamping = Vec3(kFollowDamping);
    rig.main->lens.fieldOfView = kFieldOfView;
    rig.cinematic = main->AddComponent<MainVirtualCinematicController>();
    rig.cinematic->_camera = rig.main;

    GameObject* services = world.CreateGameObject("HighlightCamera", nullptr, &scene);
    rig.highlight = services->AddComponent<NPCHighlightCamera>();
    GameObject* view = world.CreateGameObject("HighlightView", &services->transform());
    // The tilt is derived from the offset the component starts with, so a later change of offset
    // does not turn this view.
    view->transform().SetEulerAngles({Pitch(rig.highlight->offset), 0, 0});
    auto* highlightView = view->AddComponent<engine::VirtualCamera>();
    // Below the main camera's 10, so it has to be raised as well as enabled to win on priority.
    highlightView->priority = 0;
    highlightView->lens.fieldOfView = NPCHighlightCamera::kResetFieldOfView;
    highlightView->SetEnabled(false);
    rig.highlight->camera = highlightView;

    GameObject* director = world.CreateGameObject("CameraDirector", nullptr, &scene);
    rig.tours = director->AddComponent<ViewrigDirectionController>();
    rig.tours->viewrigBrain = rig.brain;
    return rig;
}

}  // namespace content
