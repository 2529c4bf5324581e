/*
 * Opens a booster's offer after the player has stood on the spot long enough, and keeps the
 * caller's callback until the booster reports completion.
 */
#include "world/progression/UnlockBooster.h"

#include "engine/base/Log.h"
#include "world/progression/UnlockObject.h"

void UnlockBooster::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(UnlockObject::kPlayerBodyTag)) return;
    isStart = true;
    DelayedCall(kStandSeconds, [this] {
        // Tested when the delay ends, so stepping off at 0.5 s and staying away opens nothing.
        if (isStart) StartChecking({}, nullptr);
    });
}

void UnlockBooster::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(UnlockObject::kPlayerBodyTag)) isStart = false;
}

void UnlockBooster::StartChecking(const std::any&, CheckCallback callBack) {
    engine::log::Info("Start checking itemBooster");
    onCompletedChecking = std::move(callBack);
    if (_callBackOpenPopup) _callBackOpenPopup();
}

void UnlockBooster::OnFillCompleted() {
    if (onCompletedChecking) onCompletedChecking(std::any{});
}
