#pragma once
// The character of a cleaning staff member. While its backpack holds supplies it only walks
// and stands, with the carrying animations, and the carried items sway along; with an empty
// backpack it changes state as any NPC does. Its row is "WC_Cleaner_" + its slot's level.
#include "engine/scene/Ref.h"
#include "world/states/NPCCharacter.h"

class BackpackController;

class CleaningStaffStateController : public NPCCharacter {
  public:
    static constexpr const char* kRowPrefix = "WC_Cleaner_";

    engine::Ref<BackpackController> backpackController;  // found below the character on first use

    BackpackController* Backpack();

    // The base initialisation, then the backpack's callbacks: a landed item or a full
    // backpack is a state change that the carrying rule ignores; the last item leaving sends
    // the character on its way (Move).
    void Init(const std::any& data) override;
    void LoadConfig() override;
    void LevelUpCharacter() override;
    void ChangeState(ObjectState state) override;
};
