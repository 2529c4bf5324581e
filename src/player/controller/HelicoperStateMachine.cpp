/*
 * Plays the helicopter's part in the intro: Start sets the animation going, listens to its events
 * and changes the camera's field of view, and the jump event then notifies the player and shrinks
 * the wings.
 */
#include "player/controller/HelicoperStateMachine.h"

#include "core/bus/SingletonSceneScript.h"
#include "engine/tween/Tweens.h"
#include "player/camera/MainVirtualCinematicController.h"
#include "player/controller/MainCharactersStateManager.h"

void HelicoperStateMachine::Start() {
    Characters::ChangeState(ObjectState::Move);
    if (EnumObjectAnimation* facade = Animator())
        facade->SetAnimationCallBack(Animations::Runtime::Common::AnimationEventHandler::Bind(
            this, &HelicoperStateMachine::OnAnimationEvent));
    if (auto* cinematic = SingletonSceneScript<MainVirtualCinematicController>::Instance())
        cinematic->ChangeFov(kArrivalFov, kArrivalFovSeconds);
}

void HelicoperStateMachine::OnAnimationEvent(const std::string& name) {
    if (name != kJumpEvent) return;
    // Jump has no case in the player's ChangeState, so currentState stays and the listeners hear
    // it again.
    if (MainCharactersStateManager* player = mainCharactersState.Get())
        player->ChangeState(ObjectState::Jump);
    if (engine::GameObject* wings = helicopterWings.Get())
        engine::Tweens::Scale(wings->transform(), engine::Vec3(0), kWingsShrinkSeconds);
}
