#pragma once
// A character that walks the navigation mesh. Give it a destination and the navigation
// service finds the path (at once when the request queue is empty, else spread over the
// next frames), steers it round walls and other agents, and moves its transform during
// the Update phase in scaled time, so it stands still at a time scale of 0. It works only
// while enabled in an active object, with a NavigationWorld service and a baked mesh.
//
// An agent that has arrived, or is stopped, or has nowhere to go holds its spot: others
// steer round it and can barely push it, and it steps back if pushed off. An agent whose
// destination is taken by another (standing there, or nearer to it) waits behind it
// instead of pushing. A walker that makes no headway for a second pushes through agents
// standing in its way; they make way and step back afterwards.
//
// The transform stays the truth: moving the object by code (or moving a parent) places
// the agent on the mesh point nearest to it and keeps its destination; re-parenting
// changes nothing. The service writes the transform only when the agent itself moves.
#include "engine/base/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationWorld;

class NavMeshAgent : public Component {
  public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // Read by the service every frame; change them at any time.
    float speed = 3.5f;          // metres per second
    float acceleration = 8.0f;   // metres per second squared, also when braking
    float angularSpeed = 360;    // degrees per second, for updateRotation
    float stoppingDistance = 0;  // arrives this far (along the path) from the end
    float radius = 0.4f;         // for avoidance; the mesh is baked for NavMeshSettings::agentRadius
    float height = 2.0f;
    int avoidancePriority = 50;  // 0 most important to 99 least; the less important give way
    bool updateRotation = true;  // turn the transform toward the direction of travel
    bool isStopped = false;      // brake and hold the spot; the path is kept
    float baseOffset = 0;        // height of the transform above the mesh

    // Asks for a path to the mesh point nearest `position` (within 2 m). False when the
    // agent is not on the mesh or nothing walkable is near `position`; the status then
    // reads Invalid. While the path is pending the agent brakes and holds its spot.
    bool SetDestination(const Vec3& position);
    // The position last given to SetDestination.
    const Vec3& destination() const { return destination_; }
    // Moves the agent and its transform to the mesh point nearest `position` and drops
    // the path. False when nothing walkable is near.
    bool Warp(const Vec3& position);
    // Drops the path; the agent brakes and holds its spot.
    void ResetPath();

    // Path distance left to the end of the path, in metres; infinite while pending or
    // without a way (Invalid), 0 with no path at all. A partial path ends where the way
    // ends, so check pathStatus as well before taking a small value for arrival.
    float remainingDistance() const { return remainingDistance_; }
    bool pathPending() const { return pathPending_; }
    // Meaningful once pathPending is false; a partial path is asked for again every second
    // and whenever the mesh changes, so it turns Complete when a door opens.
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // True while following or holding the end of a path.
    bool hasPath() const { return hasPath_; }
    // Metres per second, world space, as of the last move.
    const Vec3& velocity() const { return velocity_; }
    bool isOnNavMesh() const { return onNavMesh_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;

    NavigationWorld* service_ = nullptr;
    int handle_ = -1;
    Vec3 destination_{0};
    float remainingDistance_ = 0;
    bool pathPending_ = false;
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::Complete;
    bool hasPath_ = false;
    Vec3 velocity_{0};
    bool onNavMesh_ = false;
    Vec3 lastSeenPosition_{0};  // the transform's world position after the service last looked
    Vec3 lastMeshPosition_{0};  // the agent's mesh position when the transform was last written
};

}  // namespace engine
