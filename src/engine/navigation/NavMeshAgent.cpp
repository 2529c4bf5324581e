/*
 * Hands the component's requests to the service it joined on enable, which computes the path and
 * motion and writes the results back into the private fields. NavigationWorld itself sets and
 * clears service_, so null means not registered and the calls here do nothing or return false.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <limits>

#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    if (service_) service_->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    if (NavigationWorld* service = NavigationWorld::Current()) service->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (service_) service_->RemoveAgent(*this);
    velocity_ = Vec3(0);
    onNavMesh_ = false;
    pathPending_ = false;
}

bool NavMeshAgent::SetDestination(const Vec3& position) {
    destination_ = position;
    if (service_) return service_->SetDestination(*this, position);
    // With no service to publish a result, the failure is written here so the getters agree with
    // the returned false.
    pathStatus_ = NavMeshPathStatus::Invalid;
    remainingDistance_ = std::numeric_limits<float>::infinity();
    hasPath_ = false;
    return false;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    return service_ && service_->Warp(*this, position);
}

void NavMeshAgent::ResetPath() {
    if (service_) service_->ResetPath(*this);
}

}  // namespace engine
