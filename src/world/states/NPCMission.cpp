/*
 * Keeps the errand queue and rewrites objectMissions from it after a push or pop. NextMission runs
 * before that copy is refreshed, so overrides have to read missions or GetMission.
 */
#include "world/states/NPCMission.h"

#include <algorithm>

#include "world/states/NPCCharacter.h"
#include "world/states/NPCMoveController.h"

NPCCharacter* NPCMission::CharacterState() {
    // An empty Ref, whether not yet filled or left by a destroyed component, leads to a new
    // lookup.
    if (!characterState_) characterState_ = gameObject().GetComponent<NPCCharacter>();
    return characterState_.Get();
}

NPCMoveController* NPCMission::MoveController() {
    if (!_moveController) _moveController = gameObject().GetComponent<NPCMoveController>();
    return _moveController.Get();
}

void NPCMission::PushMission(engine::GameObject* target) {
    missions.emplace_back(target);
    // Size 1 means the queue was empty before this push; a second push makes it 2 and only waits.
    if (missions.size() == 1) NextMission();
    RebuildView();
}

void NPCMission::PopMission() {
    if (!missions.empty()) missions.pop_front();
    NextMission();
    RebuildView();
}

engine::GameObject* NPCMission::GetMission() const {
    return missions.empty() ? nullptr : missions.front().Get();
}

bool NPCMission::HasMission(const engine::GameObject* target) const {
    return std::any_of(
        missions.begin(), missions.end(),
        [target](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == target; });
}

void NPCMission::RebuildView() {
    objectMissions.assign(missions.begin(), missions.end());
}
