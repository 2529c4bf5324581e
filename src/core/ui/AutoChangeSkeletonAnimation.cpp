/*
 * Start plays the first animation unlooped and leaves a completion action on the skeleton, which
 * plays the second animation and then replaces itself with an empty action.
 */
#include "core/ui/AutoChangeSkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace Animations::Runtime::Common {

BaseSkeletonAnimation* AutoChangeSkeletonAnimation::BaseSkeleton() {
    if (BaseSkeletonAnimation* cached = baseSkeletonAnimation.Get()) return cached;
    baseSkeletonAnimation = gameObject().GetComponent<BaseSkeletonAnimation>();
    return baseSkeletonAnimation.Get();
}

void AutoChangeSkeletonAnimation::Start() {
    BaseSkeletonAnimation* skeleton = BaseSkeleton();
    if (!skeleton) {
        engine::log::Error("{} has no BaseSkeletonAnimation", gameObject().name());
        return;
    }
    skeleton->Play(startAnim, false);
    // The action lives in the skeleton, so it captures a reference and copies instead of this
    // component. Changing `endAnim` or `loop` after Start therefore has no effect.
    engine::Ref<BaseSkeletonAnimation> target(skeleton);
    const std::string next = endAnim;
    const bool nextLoop = loop;
    skeleton->SetActionComplete([target, next, nextLoop] {
        if (!target) return;
        target->Play(next, nextLoop);
        // Without this, a later completion would run the action again and restart `next`.
        target->SetActionComplete([] {});
    });
}

}  // namespace Animations::Runtime::Common
