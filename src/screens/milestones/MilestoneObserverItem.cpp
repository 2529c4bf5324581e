/*
 * Setup may run again to move the listener to another topic; `subscribed_` records whether there
 * is a subscription to drop, both there and at destruction.
 */
#include "screens/milestones/MilestoneObserverItem.h"

#include "screens/milestones/MilestonePayload.h"

void MilestoneObserverItem::Setup(const std::string& milestone, const std::string& observeId) {
    // The old topic must be left before `observerId` is overwritten, since that field is what
    // names it.
    if (subscribed_)
        Observer::Instance().RemoveObserver(observerId, Observer::Bind(this, &MilestoneObserverItem::Heard));
    milestoneId = milestone;
    observerId = observeId;
    Observer::Instance().AddObserver(observerId, Observer::Bind(this, &MilestoneObserverItem::Heard));
    subscribed_ = true;
}

int MilestoneObserverItem::UpdateQuest(const Observer::Payload& data) {
    return milestones::PayloadInteger(data).value_or(1);
}

void MilestoneObserverItem::OnDestroy() {
    if (!subscribed_) return;
    Observer::Instance().RemoveObserver(observerId, Observer::Bind(this, &MilestoneObserverItem::Heard));
    subscribed_ = false;
}
