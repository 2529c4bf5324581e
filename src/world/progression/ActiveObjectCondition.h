#pragma once
// Switches scene objects on or off once a position, or the player ("Player_Level"),
// reaches `levelCondition`. Below it the objects stay as the scene placed them; at or above
// it every object of `changeStateObjects` is set active = `isPassCondition`. It never
// switches them back. The condition is tested 0.2 s after start (real time) and again on
// every CHANGE_OBJECT_INFORMATION and CLOSE_POPUP notice.
#include <string>
#include <vector>

#include "core/bus/Observer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/progression/RoomIDEnum.h"

class ActiveObjectCondition : public engine::Component {
  public:
    static constexpr float kFirstTestSeconds = 0.2f;  // real time

    RoomIDEnum roomConditionID = RoomIDEnum::Player_Level;
    int levelCondition = 0;
    bool isPassCondition = true;
    std::vector<engine::Ref<engine::GameObject>> changeStateObjects;
    // The name of `roomConditionID`: the record whose level is tested.
    std::string conditionId;

    void Start() override;
    void OnDestroy() override;
    // The payload is not read.
    void ChangeObjectInformation(const Observer::Payload& payload);
};
