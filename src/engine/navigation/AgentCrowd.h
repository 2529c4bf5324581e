#pragma once
// Part of the navigation service, not for other callers: the simulation of every agent on
// one Detour mesh. It queues path requests and works them off within a per-frame budget,
// follows path corridors, avoids walls and other agents, and resolves overlaps so that
// agents holding a spot (arrived, stopped or idle) are the hardest to push.
#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSettings.h"

class dtNavMesh;

namespace engine {

struct CrowdAgentParams {
    float radius = 0.4f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0;
    int priority = 50;
    bool stopped = false;
};

// An agent as the component shows it, refreshed by every Update and agent operation.
struct CrowdAgentState {
    Vec3 position{0};  // on the mesh
    Vec3 velocity{0};
    Vec3 desiredVelocity{0};
    float remainingDistance = 0;
    NavMeshPathStatus status = NavMeshPathStatus::Complete;
    bool pathPending = false;
    bool hasPath = false;
    bool onMesh = false;
};

class AgentCrowd {
  public:
    explicit AgentCrowd(const NavMeshSettings& settings);
    ~AgentCrowd();
    AgentCrowd(const AgentCrowd&) = delete;
    AgentCrowd& operator=(const AgentCrowd&) = delete;

    // Binds to a new mesh (or none): every agent is placed again and asks anew for its path.
    void SetMesh(const dtNavMesh* mesh);
    // Tiles of the bound mesh were rebuilt: paths are checked, partial ones asked again.
    void MeshChanged();

    int Add(const Vec3& position, const CrowdAgentParams& params);
    void Remove(int id);
    void SetParams(int id, const CrowdAgentParams& params);
    bool SetDestination(int id, const Vec3& destination);
    // Puts the agent on the mesh point nearest `position`. With `keepPath` it goes on to its
    // destination from there; otherwise it drops its path. False when no mesh is near.
    bool Teleport(int id, const Vec3& position, bool keepPath);
    void ResetPath(int id);

    // Path requests first (also at dt 0), then steering and movement when dt > 0.
    void Update(float dtSeconds);
    const CrowdAgentState& state(int id) const;
    int waitingRequests() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
