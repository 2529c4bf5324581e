#pragma once
// "So much of this resource": a milestone's requirement and what a resource presenter shows.
#include <string>

struct ResourceCondition {
    std::string resourceId;
    int amount = 0;

    const std::string& ResourceId() const { return resourceId; }
    int Amount() const { return amount; }
};
