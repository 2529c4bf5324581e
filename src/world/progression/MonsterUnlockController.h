#pragma once
// Each player level may bring a new guest kind (the `newCustomerID` of its Player_Level
// row): the controller adds it to the owned guest kinds, once, at start and on every
// experience gain (ADD_EXP). A level without a row or with an empty id adds nothing.
#include "core/bus/Observer.h"
#include "engine/scene/Component.h"

class MonsterUnlockController : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;
    void ChangeLevel(const Observer::Payload& payload);
};
