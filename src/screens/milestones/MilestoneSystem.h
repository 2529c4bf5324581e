#pragma once
// Keeps the latest count of every objective key: each key is a bus topic, and a count
// sent on it replaces the stored one. It survives scene loads once started and makes the
// milestone's listener from its template.
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

class MilestoneSystem : public engine::Component {
  public:
    const engine::Blueprint* milestoneBlueprint = nullptr;  // a MilestoneObserverItem
    std::string missionId;
    int amount = 1;
    std::vector<std::string> allMission;
    std::unordered_map<std::string, int> objectiveAmount;
    std::string resourceId = "Wood";
    int loadLevelTest = 4;
    int loadLevelDungeonTest = 1;
    std::string rewardId = "MS_Chest_1";

    void Start() override;
    void OnDestroy() override;
    // Makes the listener from the template, under this object.
    void CreateQuest();
    void ChangeMilestone() { CreateQuest(); }
    // The last count of the objective; 0 for one never counted or not known.
    int GetMissionObjective(const std::string& missionId) const;

  private:
    std::vector<std::pair<std::string, Observer::CallBackObserver>> subscriptions_;
};
