#pragma once
// The pieces the small test scenes set up alike: the save holders and services, the sun, the
// lawn, the follow camera, the walking body and its trigger spheres. Each scene picks the
// pieces it needs; what it shows is its own.
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class MainCharactersStateManager;

namespace engine {
class VariableJoystick;
}

namespace content::stage {

// "Holders" with the table loader and the save holder (they wake in that order), then the
// sound and vibration services.
void AddHolders(engine::Scene& scene);
// The holders (as AddHolders) and "InnServices" with the pool, the sound and the tutorial
// (the player's controller asks it about hints), for scenes that run the game's own player.
engine::GameObject* AddInnServices(engine::Scene& scene);
// For scenes of screens only: a main camera clearing to `background`, the ads service with
// its stand-in screen, and the sound and vibration services.
void AddScreenServices(engine::Scene& scene, engine::Color background);
// The sun, low from the south-west, the light every test scene is lit by.
void AddSun(engine::Scene& scene);
// The lawn prop, `scale` tens of metres a side, just under the floor.
void AddLawn(float scale);
// A main camera (with a brain) and a virtual camera that follows and looks at `target`
// from `offset`.
void AddFollowCamera(engine::Scene& scene, engine::GameObject& target, engine::Vec3 offset);
// A main camera fixed high over a front desk at (0, 0, 4), for the screens tested over it.
engine::GameObject* AddDeskCamera(engine::Scene& scene);
// A trigger sphere one metre above `parent`, tagged for what reacts to it.
engine::GameObject* AddTriggerSphere(engine::GameObject& parent, const char* name, const char* tag,
                                     float radius);
// The first skin walked by `stick` at `start`, tagged `tag`, with the pad sensor of the
// player's body (pay pads and spots react to it). It is left inactive, so that the scene
// can add its own parts before it wakes: activate it then.
engine::GameObject* AddPadWalker(engine::Scene& scene, engine::VariableJoystick* stick, engine::Vec3 start,
                                 const char* tag);

// The innkeeper as the road scenes have it: the first skin at `start`, facing the camera,
// tag "Manager", walked by a stick on a screen of its own, with the money magnet
// ("Magnitude") and the cleaning reach ("PlayerClean").
engine::GameObject* AddRoadWalker(engine::Scene& scene, engine::Vec3 start, float magnetRadius,
                                  float cleanRadius);

// The game's own player (Characters/Player) at `start` on its stick, and the game's cameras
// following it. Null if the template is missing.
MainCharactersStateManager* AddInnkeeper(engine::Scene& scene, engine::Vec3 start);

}  // namespace content::stage
