/*
 * Connects the skeleton player to replaceable actions. Play, ChangeSkin and ResetAnimationState
 * reach the player through SkeletonGraphic, which hooks its notifications when it first finds it,
 * so the hooks are in place before these methods act. The hooks read the action when a
 * notification arrives, so actions may be set or replaced after hooking.
 */
#include "core/ui/BaseSkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void BaseSkeletonAnimation::Awake() {
    // Only stores the player; its notifications stay unhooked until the first SkeletonGraphic
    // call.
    skeletonAnimation = gameObject().GetComponent<engine::SkeletonPlayer2D>();
    gameObject().SetActive(isEnabled);
}

engine::SkeletonPlayer2D* BaseSkeletonAnimation::SkeletonGraphic() {
    if (engine::SkeletonPlayer2D* cached = skeletonGraphic.Get()) return cached;
    engine::SkeletonPlayer2D* player = gameObject().GetComponent<engine::SkeletonPlayer2D>();
    // A missing player leaves the reference empty, so the next call searches, and logs, again.
    skeletonGraphic = player;
    if (!player) {
        engine::log::Error("{} has no SkeletonPlayer2D", gameObject().name());
        return nullptr;
    }
    // The hooks are stored in the player, so they check a reference to this component in case it
    // goes first.
    engine::Ref<BaseSkeletonAnimation> self(this);
    player->onStart = [self](const std::string&) {
        if (self) Run(self->startAction);
    };
    player->onEnd = [self](const std::string&) {
        if (self) Run(self->endAction);
    };
    player->onComplete = [self](const std::string&) {
        if (self) Run(self->completeAction);
    };
    return player;
}

void BaseSkeletonAnimation::Run(const Action& action) {
    if (!action) return;
    const Action copy = action;
    copy();
}

void BaseSkeletonAnimation::AddEventAction(const std::string& eventName, Action action) {
    eventActions[eventName] = std::move(action);
}

void BaseSkeletonAnimation::Play(const std::string& animName, bool loop) {
    engine::SkeletonPlayer2D* player = SkeletonGraphic();
    if (!player) return;
    player->Play(animName.empty() ? player->startingAnimation : animName, loop);
}

void BaseSkeletonAnimation::ChangeSkin(const std::string& skinName) {
    engine::SkeletonPlayer2D* player = SkeletonGraphic();
    if (!player) return;
    player->SetSkin(skinName);
    // A zero step shows the new skin without moving the animation on.
    player->Evaluate(0);
}

void BaseSkeletonAnimation::ResetAnimationState() {
    engine::SkeletonPlayer2D* player = SkeletonGraphic();
    if (!player) return;
    // Stopped before the reset, so that the Evaluate below shows the setup pose and not the old
    // animation's.
    player->Stop();
    player->ResetToSetupPose();
    player->SetEnabled(true);
    player->Evaluate(0);
}

void BaseSkeletonAnimation::OnAnimationEvent(const engine::AnimationEvent& event) {
    engine::log::Info("Event Skeleton: {}", event.functionName);
    // Uses find instead of indexing, so that a name without an action does not add an empty entry
    // to the map.
    if (auto found = eventActions.find(event.functionName); found != eventActions.end()) Run(found->second);
}
