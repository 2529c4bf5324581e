#pragma once
// The animation driver of every 3D character: plays the engine animator of its first
// child that has one (its own object counts), cross-fading into each state asked for.
// Looping is the animator state's own setting, so the `loop` of a request is not used.
//
// Clip events reach it from the animator (through an AnimationEventRelay when the
// animator is on a child model): "StartAnim" and "EndAnim" call those, "OnEvent" raises
// `eventCallBack` with the event's string parameter, and any other event raises
// `eventCallBack` with its own name, so a clip may say either OnEvent("attack") or attack.
#include <string>
#include <vector>

#include "core/ui/BaseAnimation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"

class AnimationCharacterFarmeByFarme : public Animations::Runtime::Common::BaseAnimation,
                                       public engine::IAnimationEventReceiver {
  public:
    // A twentieth of the current state's length.
    static constexpr float kNormalizedTransition = 0.05f;

    engine::Ref<engine::Animator> animator;                // found on first use, with the clip list
    std::string animName;                                  // the state last played
    std::vector<engine::AnimationClipPtr> animationClips;  // of the controller on the animator
    // The controller on the animator at wake (or when an animator first turns up after it).
    engine::AnimatorControllerPtr baseAnimator;

    void Awake() override;

    // Records the name, then cross-fades to the state of that name whether or not it was
    // recorded already (a looping state that plays goes on; a one-shot plays again), and
    // squares the driver's local rotation. A missing state is logged by the animator.
    void ChangeAnim(const std::string& nameAnim, bool loop, bool passCheck) override;
    // Puts the controller at `dataLoad.path` of the resources on the animator.
    void OnLoad(const AnimationData& dataLoad) override;
    void SetSpeed(float speed) override;
    void SetParameter(const std::string& parameter, float value) override;
    void ChangeLayer(int layerIndex, float weight) override;
    void ChangeAnimator(engine::AnimatorControllerPtr controller) override;
    // The clip of the controller named like the state last played; failing that, the clip
    // playing on layer 0. Seconds at speed 1.
    float GetAnimationLength() override;
    // The clip playing on layer 0 now: during a cross-fade the one being faded out, which
    // plays first; 0 when nothing plays.
    float GetAnimationLengthCurrent() override;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The animator, looked up again when it has gone (a replaced model); null when none.
    engine::Animator* GetAnimator();

  private:
    void PutController(engine::AnimatorControllerPtr controller);
    void RefreshClips();
    bool baseRecorded_ = false;
};
