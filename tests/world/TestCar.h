#pragma once
// A car as the car park's code sees one: a Customer with a mover, and no model.
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Blueprint.h"
#include "world/guests/Customer.h"
#include "world/states/NPCMoveController.h"

inline engine::Blueprint TestCar() {
    return {"Car", [](engine::GameObject& root) {
                root.AddComponent<engine::NavMeshAgent>();
                root.AddComponent<NPCMoveController>();
                root.AddComponent<Customer>();
            }};
}
