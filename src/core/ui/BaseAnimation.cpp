/*
 * Records the last requested state and passes clip event names on to subscribers; playing the
 * animation is left to derived drivers.
 */
#include "core/ui/BaseAnimation.h"

namespace Animations::Runtime::Common {

void BaseAnimation::ChangeAnim(const std::string& nameAnim, bool loop, bool passCheck) {
    if (passCheck || animationState != nameAnim) animationState = nameAnim;
}

void BaseAnimation::OnEvent(const std::string& eventName) {
    if (eventCallBack.HasSubscribers()) eventCallBack.Invoke(eventName);
}

}  // namespace Animations::Runtime::Common
