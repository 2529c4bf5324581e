/*
 * Gives the agent the target's position once, at start, so a target that moves later is not
 * followed; a missing target or agent only logs a warning.
 */
#include "world/states/AIMoveToDestination.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

void AIMoveToDestination::Start() {
    destination = engine::World::Current()->FindWithTag(kDestinationTag);
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (!destination || !agent) {
        engine::log::Warn("{} has no {} to walk to", gameObject().name(), kDestinationTag);
        return;
    }
    agent->SetDestination(destination->transform().position());
}
