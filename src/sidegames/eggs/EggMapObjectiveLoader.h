#pragma once
// The egg spot of an area: the player stands on it until its ring fills, and the area's
// one free egg hatches. Each area offers it once across sessions: the area's id is saved
// when the egg hatches, and a spot whose area is saved hides for good at start.
#include <string>

#include "world/rooms/TimingObjectiveDestination.h"

class EggMapObjectiveLoader : public TimingObjectiveDestination {
  public:
    static constexpr float kRingSeconds = 0.2f;
    static constexpr const char* kPlayerTag = "Manager";
    static constexpr const char* kAreaPrefix = "AREA_";

    // The id of the area the spot stands in; when left empty, the name of the nearest
    // parent named like an area ("AREA_2").
    std::string areaId;

    void Start() override;
    void OnLoader(engine::Collider& other) override;
    void ResetLoader(engine::Collider& other) override;
    void EndObjectiveLoader() override;
};
