#pragma once
// The player's character as a template, and the on-screen stick that drives it.
//
//   Characters/Player  root "Player", tag "Manager": CharacterController (upright capsule,
//                      radius 0.45, 2 tall, base at the root), PlayerMovement,
//                      CharactersEquipment, CharacterSkinController and
//                      MainCharactersStateManager; children:
//                        Skin_1          the body (Skin/Skin_1), facade on it, clips on Model
//                        Backpack        BackpackController, on the back at chest height
//                        CleanCapsule    trigger capsule that cleaning spots react to ("PlayerClean")
//                        CollectCapsule  trigger capsule of the money magnet ("Magnitude")
//                        WalkingDust     the walking effect
//                      The stick is the scene's: set `variableJoystick` after instantiating,
//                      or use Spawn, which does.
#include "engine/base/Math.h"
#include "engine/scene/Scene.h"
#include "engine/ui/VariableJoystick.h"

class MainCharactersStateManager;

namespace content {

inline constexpr const char* kPlayerTemplatePath = "Characters/Player";
inline constexpr const char* kPlayerTag = "Manager";
inline constexpr const char* kDefaultSkin = "Skin_1";

class PlayerTemplate {
  public:
    static void Register();
    // A canvas with the stick: press anywhere in the lower part of the screen, the ring
    // appears under the finger.
    static engine::VariableJoystick* BuildStick(engine::Scene& scene);
    // The stick on a canvas of the scene's own: a see-through touch area `areaHeight` tall
    // along the bottom of `canvas`, the ring drawn where the finger lands.
    static engine::VariableJoystick* AddStick(engine::Transform& canvas, float areaHeight = 820);
    // The player at `position`, facing the camera, driven by `stick`.
    static MainCharactersStateManager* Spawn(engine::Scene& scene, const engine::Vec3& position,
                                             engine::VariableJoystick* stick);
};

}  // namespace content
