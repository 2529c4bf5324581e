/*
 * Start puts every known key at 0 and gives each its own bus callback, which overwrites that key's
 * entry in `objectiveAmount`. The callbacks are kept so OnDestroy can hand the very same ones
 * back.
 */
#include "screens/milestones/MilestoneSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "screens/milestones/MilestonePayload.h"
#include "screens/milestones/QuestObjectiveKey.h"

void MilestoneSystem::Start() {
    engine::World::Current()->DontDestroyOnLoad(gameObject());
    allMission.assign(QuestObjectiveKey::kAll.begin(), QuestObjectiveKey::kAll.end());
    for (const std::string& name : allMission) {
        objectiveAmount[name] = 0;
        // `name` is captured by copy because the callback outlives the loop; each one writes only
        // its own entry.
        auto callback = Observer::Bind(this, [this, name](const Observer::Payload& payload) {
            if (const auto count = milestones::PayloadInteger(payload))
                objectiveAmount[name] = *count;
            else
                engine::log::Warn("A count on {} that is no whole number was left out", name);
        });
        Observer::Instance().AddObserver(name, callback);
        // Stored after subscribing, because the move empties `callback`.
        subscriptions_.emplace_back(name, std::move(callback));
    }
    CreateQuest();
}

void MilestoneSystem::OnDestroy() {
    for (const auto& [topic, callback] : subscriptions_) Observer::Instance().RemoveObserver(topic, callback);
    subscriptions_.clear();
}

void MilestoneSystem::CreateQuest() {
    if (milestoneBlueprint) engine::World::Current()->Instantiate(*milestoneBlueprint, &transform());
}

int MilestoneSystem::GetMissionObjective(const std::string& id) const {
    // Looking up with find keeps an unknown id from being added to the map.
    auto it = objectiveAmount.find(id);
    return it == objectiveAmount.end() ? 0 : it->second;
}
