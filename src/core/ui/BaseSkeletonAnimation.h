#pragma once
// A jointed 2D animation on screen art, over the engine's SkeletonPlayer2D on the same
// object (the one player serves both screen art and art in the scene, so the graphic and
// the world animation below are that same player). Its start, end and complete
// notifications run the actions set here (it takes the player's onStart, onEnd and
// onComplete for itself); a named event runs the action registered for that name, and is
// logged either way.
#include <functional>
#include <map>
#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/SkeletonPlayer2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class BaseSkeletonAnimation : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    using Action = std::function<void()>;

    bool isEnabled = true;                                    // the object's active state once it wakes
    engine::Ref<engine::SkeletonPlayer2D> skeletonGraphic;    // found by SkeletonGraphic()
    engine::Ref<engine::SkeletonPlayer2D> skeletonAnimation;  // taken at wake, when there is one
    std::map<std::string, Action> eventActions;
    Action startAction;
    Action endAction;
    Action completeAction;

    const Action& StartAction() const { return startAction; }
    void SetStartAction(Action action) { startAction = std::move(action); }
    const Action& EndAction() const { return endAction; }
    void SetEndAction(Action action) { endAction = std::move(action); }
    const Action& CompleteAction() const { return completeAction; }
    void SetCompleteAction(Action action) { completeAction = std::move(action); }

    void Awake() override;

    // The player on this object, found on first use, when its notifications are hooked up.
    engine::SkeletonPlayer2D* SkeletonGraphic();

    // Adds or replaces the action for an event name.
    void AddEventAction(const std::string& eventName, Action action);
    void SetActionComplete(Action action) { completeAction = std::move(action); }
    // Plays on the only track; an empty name plays the player's starting animation.
    void Play(const std::string& animName, bool loop);
    // Swaps the skin and shows it at once.
    void ChangeSkin(const std::string& skinName);
    // Stops, puts bones and slots back to the setup pose, enables the player and shows it.
    void ResetAnimationState();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

  private:
    // Runs a copy, so an action may replace itself while it runs.
    static void Run(const Action& action);
};
