#pragma once
// Sends this object's agent, once, to the scene object tagged "Destination".
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class AIMoveToDestination : public engine::Component {
  public:
    static constexpr const char* kDestinationTag = "Destination";

    engine::Ref<engine::GameObject> destination;
    engine::Ref<engine::NavMeshAgent> agent;

    void Start() override;
};
