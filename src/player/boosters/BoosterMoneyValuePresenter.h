#pragma once
// The cash a cash pick-up pays, written on it before its first frame: "+" and the
// multiplier times the inn's total income, rounded to tens as the offer pays it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class BoosterMoneyValuePresenter : public engine::Component {
  public:
    engine::Ref<engine::Text> valueText;
    float multiplier = 1;

    void Start() override;
};
