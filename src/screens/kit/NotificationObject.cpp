#include "screens/kit/NotificationObject.h"

#include <cmath>

void NotificationObject::OnEnable() {
    // One loop is enough: enabling again while it runs does not start a second.
    if (checking_) return;
    checking_ = true;
    Check();
}

void NotificationObject::Check() {
    if (!isRunning) {
        checking_ = false;
        return;
    }
    if (notificationObj) notificationObj->SetActive(CheckNotification());
    // Whole milliseconds, as the wait is counted.
    const float wait = std::floor(time * 1000) / 1000;
    DelayedCall(wait, [this] { Check(); });
}
