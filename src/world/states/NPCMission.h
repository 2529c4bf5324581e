#pragma once
// An NPC's errands: a first-in, first-out queue of target objects (spots, beds, exits)
// whose head is the current one. Pushing onto an empty queue starts the head at once;
// later pushes wait until the entries before them are popped (a spot pops its served NPC
// when its ring completes). Subclasses decide in NextMission how to get to the head.
#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class NPCCharacter;
class NPCMoveController;

class NPCMission : public engine::Component {
  public:
    std::deque<engine::Ref<engine::GameObject>> missions;
    std::vector<engine::Ref<engine::GameObject>> objectMissions;  // a copy of the queue, for inspection
    engine::Ref<NPCMoveController> _moveController;               // set on the template or on first use

    NPCCharacter* CharacterState();
    NPCMoveController* MoveController();

    // Appends; with the queue now one long, starts it.
    virtual void PushMission(engine::GameObject* target);
    // Drops the head (when there is one) and goes on to the next, also when none is left.
    void PopMission();
    engine::GameObject* GetMission() const;
    bool HasMission(const engine::GameObject* target) const;
    bool HasMissions() const { return !missions.empty(); }
    // Heads for the current mission, or does what the NPC does with nothing left.
    virtual void NextMission() = 0;

  protected:
    void RebuildView();

  private:
    engine::Ref<NPCCharacter> characterState_;
};
