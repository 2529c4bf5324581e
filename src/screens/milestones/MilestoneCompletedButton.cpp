/*
 * One routine both joins and leaves the bus topics, so the set joined at start is exactly the set
 * left at destruction.
 */
#include "screens/milestones/MilestoneCompletedButton.h"

#include "core/bus/ObserverKey.h"

void MilestoneCompletedButton::Start() {
    Subscribe(true);
}

void MilestoneCompletedButton::OnDestroy() {
    Subscribe(false);
}

void MilestoneCompletedButton::Subscribe(bool add) {
    Observer& bus = Observer::Instance();
    for (const char* topic : {ObserverKey::ADD_OBJECTIVE_TO_MILESTONE, ObserverKey::COMPLETE_MILESTONE,
                              ObserverKey::CHANGE_TUTORIAL_INDEX}) {
        // Bound anew on every pass, so removal hands over the same object and method that were
        // added.
        const auto callback = Observer::Bind(this, &MilestoneCompletedButton::ObjectiveChange);
        if (add)
            bus.AddObserver(topic, callback);
        else
            bus.RemoveObserver(topic, callback);
    }
}
