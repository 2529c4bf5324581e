#pragma once
// The cash one bill is worth.
#include "engine/scene/Component.h"

class CurrencyInfo : public engine::Component {
  public:
    int amount = 0;
};
