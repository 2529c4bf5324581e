#pragma once
// Egg hatching. StartGacha hatches an egg of a type and hands the end action what came
// out of it; for a customer egg that is the template of a guest kind the player owns,
// drawn uniformly ("Customers/<kind>"), or null when none can be loaded.
#include <functional>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

enum class EggGachaType { CleanerEgg = 0, CustomerEgg = 1, Reception = 2, Loader = 3 };

class EggGachaManager : public engine::Component {
  public:
    using EndAction = std::function<void(const engine::Blueprint*)>;

    void StartGacha(EggGachaType type, EndAction endAction);
};
