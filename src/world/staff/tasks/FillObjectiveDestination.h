#pragma once
// A fill spot of the task framework, carrying its room's fill task on its own object.
// A character of an accepted tag fills its ring by standing in it (the player, tag
// "Manager", feels a buzz when it brings something). A full ring counts a refill for the
// daily quests, takes the top item of the character's backpack to the spot, and 0.1 s
// later (real time) empties the ring, announces the slot on CHANGE_STATE_SLOT and
// completes the task, which hides the spot.
#include "engine/scene/Ref.h"
#include "world/rooms/TimingObjectiveDestination.h"
#include "world/staff/tasks/NPCTask.h"

class FillObjectiveDestination : public TimingObjectiveDestination {
  public:
    static constexpr const char* kPlayerBodyTag = "Manager";
    static constexpr int kVibrateMilliseconds = 50;
    static constexpr int kVibrateAmplitude = 50;
    static constexpr float kSettleSeconds = 0.1f;  // real time

    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override {}
    void EndObjectiveLoader() override;
    NPCFillTask* FillTask();

  private:
    engine::Ref<NPCFillTask> npcFillTask;
};
