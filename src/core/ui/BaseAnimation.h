#pragma once
// The animation driver of a character: the component below the character's
// EnumObjectAnimation facade that turns state names into animation. The name of a
// character state is also the name of the animation that shows it. Clips reach game code
// through `eventCallBack`; they mark the stretch in which a change would cut them off with
// the StartAnim and EndAnim events.
#include <string>

#include "core/ui/AnimationData.h"
#include "core/ui/AnimationEventCallBack.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Animations::Runtime::Common {

class BaseAnimation : public engine::Component {
  public:
    std::string animationState;      // the name of the state last asked for
    std::string animationNextState;  // for drivers that queue a state; the base never writes it
    AnimationEventCallBack eventCallBack;
    // Cleared by StartAnim and set by EndAnim; nothing holds a change back until a clip says so.
    bool isCanChangeAnimation = true;

    // Records the name in `animationState` when it differs from the recorded one, or always
    // with `passCheck`. Drivers then play it.
    virtual void ChangeAnim(const std::string& nameAnim, bool loop, bool passCheck);
    virtual void OnLoad(const AnimationData& dataLoad) = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void SetParameter(const std::string& parameter, float value) {}
    virtual void ChangeLayer(int layerIndex, float weight) {}
    // Null restores the driver's own controller.
    virtual void ChangeAnimator(engine::AnimatorControllerPtr controller) {}
    virtual bool CheckState(const std::string& nameAnim) const { return animationState == nameAnim; }
    // Seconds at speed 1.
    virtual float GetAnimationLength() = 0;
    virtual float GetAnimationLengthCurrent() = 0;

    void StartAnim() { isCanChangeAnimation = false; }
    void EndAnim() { isCanChangeAnimation = true; }
    // Raises `eventCallBack` with the name when anyone listens.
    void OnEvent(const std::string& eventName);
};

}  // namespace Animations::Runtime::Common
