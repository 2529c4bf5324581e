#pragma once
// An object condition on the position it sits under: the id of the nearest position above
// it (an ObjectInformationController) names the record tested. Without such a position, or
// with an id that is no position name, it logs an error and changes nothing.
#include "world/progression/ActiveObjectCondition.h"

class LevelActiveObjectCondition : public ActiveObjectCondition {
  public:
    void Start() override;
};
