#pragma once
// The animation facade on the root of every animated character (the player, guests,
// staff, battle monsters, eggs). It finds the driver among its children and asks it to
// play states by name; the name of a character state is the name of the animator state
// that shows it. A failed request or subscription is logged with its stack trace and the
// caller goes on, so one broken model never stops the game.
#include <string>

#include "core/ui/AnimationEventCallBack.h"
#include "core/ui/BaseAnimation.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The character states are the world's; this facade only passes them by value and looks
// their names up where it is built.
enum class ObjectState : int;

class EnumObjectAnimation : public engine::Component {
  public:
    engine::Ref<Animations::Runtime::Common::BaseAnimation> animation;

    // The driver among the facade's children (active ones first), found on first use and
    // kept; looked up again once it has gone. Null when there is none.
    Animations::Runtime::Common::BaseAnimation* Animation();

    void ChangeAnimation(ObjectState state, bool loop, bool passCheck);
    void ChangeAnimation(const std::string& state, bool loop, bool passCheck);
    // Plays the state with that value without the pass check, then puts the facade's local
    // height back to 0 (x and z kept).
    void RunAnimation(int value, bool loop);

    void SetAnimationCallBack(Animations::Runtime::Common::AnimationEventHandler callback);
    void RemoveAnimationCallBack(const Animations::Runtime::Common::AnimationEventHandler& callback);

    void SetSpeed(float speed);
    void ChangeAnimator(engine::AnimatorControllerPtr controller);
    // Seconds; 0 without a driver.
    float GetAnimationLength();
    virtual void ChangeLayer(int layerIndex, float weight);
    // Back to the driver's own controller.
    void OnResetAnimationBase();

  private:
    // Runs `action` on the driver; a missing driver or a throw is logged, never passed on.
    template <typename Action>
    void WithDriver(const char* what, Action&& action);
};
