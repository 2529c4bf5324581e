#pragma once
// Reads a count sent on the bus: a boxed whole number, or text that holds one.
#include <optional>

#include "core/bus/Observer.h"

namespace milestones {

std::optional<int> PayloadInteger(const Observer::Payload& payload);

}  // namespace milestones
