#pragma once
// A tool a character holds while a state uses it (a mop, a ball): shown on entering that
// state and hidden on leaving it. The three states below show theirs; the two cleaning
// states work without one.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/states/NPCState.h"

class Equipment : public engine::Component {
  public:
    void OnEnterEquipment() { gameObject().SetActive(true); }
    void OnExitEquipment() { gameObject().SetActive(false); }
};

class NPCEquipmentState : public NPCState {
  public:
    using NPCState::NPCState;
    engine::Ref<Equipment> equipment;

    void Enter() override {
        if (Equipment* tool = equipment.Get()) tool->OnEnterEquipment();
    }
    void Exit() override {
        if (Equipment* tool = equipment.Get()) tool->OnExitEquipment();
    }
};

class NPCCleanTableState : public NPCEquipmentState {
  public:
    NPCCleanTableState() : NPCEquipmentState(ObjectState::CleanTable) {}
};
class NPCCleanTrashState : public NPCEquipmentState {
  public:
    NPCCleanTrashState() : NPCEquipmentState(ObjectState::CleanTrash) {}
};
class NPCShootBallState : public NPCEquipmentState {
  public:
    NPCShootBallState() : NPCEquipmentState(ObjectState::ShootBall) {}
};
