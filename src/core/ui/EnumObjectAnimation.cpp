/*
 * Forwards animation requests to a driver component found among the children. The requests end in
 * WithDriver, which gets the driver from Animation, runs the small lambda it is given and logs a
 * failure instead of letting it out. Character states are turned into names first, so both
 * ChangeAnimation overloads share one path.
 */
#include "core/ui/EnumObjectAnimation.h"

#include <exception>

#include "core/data/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "world/states/ObjectState.h"

using Animations::Runtime::Common::AnimationEventHandler;
using Animations::Runtime::Common::BaseAnimation;

BaseAnimation* EnumObjectAnimation::Animation() {
    // A live reference is not enough: a driver whose object is being destroyed is passed over and
    // the search runs again, so requests do not stick to an outgoing model.
    if (BaseAnimation* cached = animation.Get(); cached && !cached->gameObject().IsDestroying())
        return cached;
    BaseAnimation* found = gameObject().GetComponentInChildren<BaseAnimation>();
    // The second search takes in inactive children, so a hidden model can still be driven.
    if (!found) found = gameObject().GetComponentInChildren<BaseAnimation>(true);
    // Stored even when null, which makes the next call search again; a driver added later is
    // therefore picked up.
    animation = found;
    return found;
}

// The action runs before this returns, so the callers' lambdas may capture their parameters and
// locals by reference. An action that kept such a reference for later would dangle.
template <typename Action>
void EnumObjectAnimation::WithDriver(const char* what, Action&& action) {
    try {
        BaseAnimation* driver = Animation();
        if (!driver) {
            engine::log::Error("{}: {} has no animation driver below it\n{}", what, gameObject().name(),
                               engine::log::StackTrace());
            return;
        }
        action(*driver);
    } catch (const std::exception& error) {
        engine::log::Error("{} on {} failed: {}\n{}", what, gameObject().name(), error.what(),
                           engine::log::StackTrace());
    } catch (...) {
        engine::log::Error("{} on {} failed\n{}", what, gameObject().name(), engine::log::StackTrace());
    }
}

void EnumObjectAnimation::ChangeAnimation(ObjectState state, bool loop, bool passCheck) {
    ChangeAnimation(EnumToName(state), loop, passCheck);
}

void EnumObjectAnimation::ChangeAnimation(const std::string& state, bool loop, bool passCheck) {
    WithDriver("ChangeAnimation", [&](BaseAnimation& driver) { driver.ChangeAnim(state, loop, passCheck); });
}

void EnumObjectAnimation::RunAnimation(int value, bool loop) {
    ChangeAnimation(EnumToName(static_cast<ObjectState>(value)), loop, false);
    engine::Vec3 position = transform().localPosition();
    // Reached even when the request failed, because WithDriver has logged the failure and returned
    // normally.
    position.y = 0;
    transform().SetLocalPosition(position);
}

void EnumObjectAnimation::SetAnimationCallBack(AnimationEventHandler callback) {
    WithDriver("SetAnimationCallBack",
               [&](BaseAnimation& driver) { driver.eventCallBack.Subscribe(std::move(callback)); });
}

void EnumObjectAnimation::RemoveAnimationCallBack(const AnimationEventHandler& callback) {
    WithDriver("RemoveAnimationCallBack",
               [&](BaseAnimation& driver) { driver.eventCallBack.Unsubscribe(callback); });
}

void EnumObjectAnimation::SetSpeed(float speed) {
    WithDriver("SetSpeed", [&](BaseAnimation& driver) { driver.SetSpeed(speed); });
}

void EnumObjectAnimation::ChangeAnimator(engine::AnimatorControllerPtr controller) {
    WithDriver("ChangeAnimator",
               [&](BaseAnimation& driver) { driver.ChangeAnimator(std::move(controller)); });
}

float EnumObjectAnimation::GetAnimationLength() {
    // Keeps this value when the driver is missing or throws, as the lambda then never assigns it.
    float length = 0;
    WithDriver("GetAnimationLength", [&](BaseAnimation& driver) { length = driver.GetAnimationLength(); });
    return length;
}

void EnumObjectAnimation::ChangeLayer(int layerIndex, float weight) {
    WithDriver("ChangeLayer", [&](BaseAnimation& driver) { driver.ChangeLayer(layerIndex, weight); });
}

void EnumObjectAnimation::OnResetAnimationBase() {
    ChangeAnimator(nullptr);
}
