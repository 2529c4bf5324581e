/*
 * Drives whichever animator is found on this object or below it. Nearly every operation goes
 * through GetAnimator, which finds the animator, remembers its first controller, refreshes the
 * clip list and links its events back here. A controller is swapped through PutController, so that
 * the clip list follows the controller in use. Clip events come back through OnAnimationEvent.
 */
#include "core/ui/AnimationCharacterFarmeByFarme.h"

#include "core/ui/AnimationEventRelay.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr const char* kStartAnimEvent = "StartAnim";
constexpr const char* kEndAnimEvent = "EndAnim";
constexpr const char* kOnEventEvent = "OnEvent";

// The length of what a layer shows, or of what it fades out of while it blends.
float PlayingLength(const engine::Animator& animator, int layer) {
    if (animator.IsInTransition(layer)) {
        const engine::AnimatorStateInfo previous = animator.GetPreviousStateInfo(layer);
        // An empty name means there was no state to fade from, so the length comes from the
        // current state instead.
        if (!previous.name.empty()) return previous.length;
    }
    const engine::AnimatorStateInfo current = animator.GetCurrentStateInfo(layer);
    return current.name.empty() ? 0.0f : current.length;
}

// The first layer that has the state, as the animator picks it; 0 when none has.
int LayerWithState(const engine::Animator& animator, const std::string& state) {
    const engine::AnimatorControllerPtr& controller = animator.controller();
    if (!controller) return 0;
    for (int layer = 0; layer < controller->layerCount(); ++layer)
        if (controller->layer(layer).FindState(state) >= 0) return layer;
    return 0;
}

}  // namespace

void AnimationCharacterFarmeByFarme::Awake() {
    // The result is not needed; the call records the base controller before a later request can
    // replace it.
    GetAnimator();
}

engine::Animator* AnimationCharacterFarmeByFarme::GetAnimator() {
    // An animator already marked for destruction may still resolve through the reference, so it is
    // refused too and the search finds its successor.
    if (engine::Animator* cached = animator.Get(); cached && !cached->gameObject().IsDestroying())
        return cached;
    engine::Animator* found = gameObject().GetComponentInChildren<engine::Animator>();
    if (!found) found = gameObject().GetComponentInChildren<engine::Animator>(true);
    animator = found;
    if (!found) return nullptr;
    // Recorded once only. When a model is replaced later, the base stays the controller of the
    // first animator found.
    if (!baseRecorded_) {
        // At wake, or when the model arrives later, so that a reset never strips the animator.
        baseAnimator = found->controller();
        baseRecorded_ = true;
    }
    RefreshClips();
    engine::GameObject& host = found->gameObject();
    if (&host != &gameObject()) {
        AnimationEventRelay* relay = nullptr;
        // The host may hold relays for other drivers, so only one aimed at this driver counts.
        // Without this check, finding the same animator again would add a second relay and deliver
        // each event twice.
        for (AnimationEventRelay* existing : host.GetComponents<AnimationEventRelay>())
            if (existing->target == this) relay = existing;
        if (!relay) host.AddComponent<AnimationEventRelay>()->target = this;
    }
    return found;
}

void AnimationCharacterFarmeByFarme::RefreshClips() {
    engine::Animator* current = animator.Get();
    animationClips = current && current->controller() ? current->controller()->animationClips()
                                                      : std::vector<engine::AnimationClipPtr>{};
}

void AnimationCharacterFarmeByFarme::PutController(engine::AnimatorControllerPtr controller) {
    // Has to come before SetController: on the first use this call records the base controller,
    // which would otherwise be the new one.
    engine::Animator* current = GetAnimator();
    if (!current) {
        engine::log::Error("{} has no Animator below it to take a controller", gameObject().name());
        return;
    }
    current->SetController(std::move(controller));
    RefreshClips();
}

void AnimationCharacterFarmeByFarme::ChangeAnim(const std::string& nameAnim, bool loop, bool passCheck) {
    BaseAnimation::ChangeAnim(nameAnim, loop, passCheck);
    // Set even if no animator is found, so that GetAnimationLength can match the clip by name once
    // a model turns up.
    animName = nameAnim;
    engine::Animator* current = GetAnimator();
    if (!current) {
        engine::log::Error("{} has no Animator below it to play {}", gameObject().name(), nameAnim);
        return;
    }
    // The fade is a share of the state now on the layer that holds the requested one, not of the
    // requested state: leaving a 2 s state takes 0.05 * 2 = 0.1 s. An empty layer, if its length
    // is 0, gives no fade.
    const float fadeSeconds =
        kNormalizedTransition * current->GetCurrentStateInfo(LayerWithState(*current, nameAnim)).length;
    current->CrossFade(nameAnim, fadeSeconds);
    transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

void AnimationCharacterFarmeByFarme::OnLoad(const AnimationData& dataLoad) {
    engine::AnimatorControllerPtr controller =
        engine::Resources::Load<engine::AnimatorController>(dataLoad.path);
    if (!controller) return;  // the resources logged the missing path
    PutController(std::move(controller));
}

void AnimationCharacterFarmeByFarme::SetSpeed(float speed) {
    // With no animator the speed is dropped, not kept for one that arrives later; parameters and
    // layer weights are treated the same way.
    if (engine::Animator* current = GetAnimator()) current->speed = speed;
}

void AnimationCharacterFarmeByFarme::SetParameter(const std::string& parameter, float value) {
    if (engine::Animator* current = GetAnimator()) current->SetFloat(parameter, value);
}

void AnimationCharacterFarmeByFarme::ChangeLayer(int layerIndex, float weight) {
    if (engine::Animator* current = GetAnimator()) current->SetLayerWeight(layerIndex, weight);
}

void AnimationCharacterFarmeByFarme::ChangeAnimator(engine::AnimatorControllerPtr controller) {
    // Null means a return to the base controller.
    PutController(controller ? std::move(controller) : baseAnimator);
}

float AnimationCharacterFarmeByFarme::GetAnimationLength() {
    engine::Animator* current = GetAnimator();
    if (!current) return 0;
    // The name is tried first because, just after ChangeAnim, layer 0 may still be fading out of
    // the old state. If a 2 s idle blends into a 1 s attack whose clip has the state's name, this
    // gives 1, while GetAnimationLengthCurrent gives 2.
    for (const engine::AnimationClipPtr& clip : animationClips)
        if (clip && clip->name() == animName) return clip->length();
    return PlayingLength(*current, 0);
}

float AnimationCharacterFarmeByFarme::GetAnimationLengthCurrent() {
    engine::Animator* current = GetAnimator();
    return current ? PlayingLength(*current, 0) : 0.0f;
}

void AnimationCharacterFarmeByFarme::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kStartAnimEvent) {
        StartAnim();
    } else if (event.functionName == kEndAnimEvent) {
        EndAnim();
    } else if (event.functionName == kOnEventEvent) {
        OnEvent(event.stringParameter);
    } else {
        // The function name itself is the event, so a misspelt "StartAnim" ends up here as an
        // ordinary event and is not reported.
        OnEvent(event.functionName);
    }
}
