/*
 * Joins two bus topics and sets the click handler at start, then leaves both topics at
 * destruction. Each removal binds the same method that was added on that topic, so the two lists
 * must change together.
 */
#include "screens/milestones/MilestonePresenter.h"

#include "core/bus/ObserverKey.h"

void MilestonePresenter::Start() {
    Observer& bus = Observer::Instance();
    bus.AddObserver(ObserverKey::ADD_OBJECTIVE_TO_MILESTONE,
                    Observer::Bind(this, &MilestonePresenter::ChangeObjective));
    bus.AddObserver(ObserverKey::COMPLETE_MILESTONE, Observer::Bind(this, &MilestonePresenter::Initialize));
    SetUpEvent([this] { OnClickMilestone(); }, false);
}

void MilestonePresenter::OnDestroy() {
    Observer& bus = Observer::Instance();
    bus.RemoveObserver(ObserverKey::ADD_OBJECTIVE_TO_MILESTONE,
                       Observer::Bind(this, &MilestonePresenter::ChangeObjective));
    bus.RemoveObserver(ObserverKey::COMPLETE_MILESTONE,
                       Observer::Bind(this, &MilestonePresenter::Initialize));
}
