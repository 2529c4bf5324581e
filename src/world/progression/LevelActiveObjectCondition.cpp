/*
 * Fills in the condition's position id from the slot above the object and leaves the test itself
 * to the base class.
 */
#include "world/progression/LevelActiveObjectCondition.h"

#include "engine/base/Log.h"
#include "world/progression/ObjectInformationController.h"

void LevelActiveObjectCondition::Start() {
    auto* position = gameObject().GetComponentInParent<ObjectInformationController>();
    if (!position) {
        engine::log::Error("LevelActiveObjectCondition cannot get ObjectInformationController");
        return;
    }
    std::optional<RoomIDEnum> id = EnumFromName<RoomIDEnum>(position->ID());
    if (!id) {
        engine::log::Error("LevelActiveObjectCondition: {} is not a position id", position->ID());
        return;
    }
    roomConditionID = *id;
    // Runs last, because the base works with roomConditionID; on either error above it is not
    // reached.
    ActiveObjectCondition::Start();
}
