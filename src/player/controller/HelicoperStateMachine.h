#pragma once
// The helicopter of the arrival intro: it flies in playing its Move state while the main
// camera widens, and when its clip's "Jump" event fires, the player jumps (its state is
// only re-announced) and the rotor shrinks away over kWingsShrinkSeconds.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCCharacter.h"

class MainCharactersStateManager;

class HelicoperStateMachine : public NPCCharacter {
  public:
    static constexpr const char* kJumpEvent = "Jump";
    static constexpr float kArrivalFov = 70;  // degrees
    static constexpr float kArrivalFovSeconds = 0.3f;
    static constexpr float kWingsShrinkSeconds = 8;  // scaled time

    engine::Ref<MainCharactersStateManager> mainCharactersState;
    engine::Ref<engine::GameObject> helicopterWings;

    void Start() override;
    void OnAnimationEvent(const std::string& name);
};
