#pragma once
// A model swap for a carrier: the backpack and what it holds survive the swap. It leaves
// the old model before the swap, then takes the place of the new model's own backpack
// (parent, local position and rotation), which goes.
#include "engine/scene/Ref.h"
#include "world/progression/ChangeModelController.h"
#include "world/staff/BackpackController.h"

class ChangeModelWithBackpack : public ChangeModelController {
  public:
    engine::Ref<BackpackController> currentBackpack;

    engine::GameObject* ChangeToModel(int index) override;
};
