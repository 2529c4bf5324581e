#pragma once
// The navigation service: owns the tiled navigation mesh baked from the scene's
// NavMeshSource components, carves it with NavMeshObstacle components, and moves every
// NavMeshAgent. Add it with `world.AddService<NavigationWorld>(settings)` (components
// already in the scene join it) and call Bake once the scene's floors exist. Later
// changes to sources and obstacles rebuild only the tiles they touch, a bounded number a
// frame (NavMeshSettings), in the Update phase; agents whose paths crossed a rebuilt tile
// ask for new ones. All work is counted, not timed, so one input gives one run. The bake
// rasterises tiles on up to four threads and installs them in a fixed order.
#include <cstdint>
#include <memory>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/scene/Service.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSource;

class NavigationWorld : public Service {
  public:
    explicit NavigationWorld(NavMeshSettings settings = {});
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // The service of the live world, or null.
    static NavigationWorld* Current();

    const NavMeshSettings& settings() const;

    // Builds the whole mesh now from every enabled source and applies every obstacle.
    // False when nothing walkable was found; agents then stay off the mesh. Agents already
    // in the scene are placed on the new mesh and ask again for their paths.
    bool Bake();
    bool isBaked() const;
    // True when no tile rebuild, obstacle change or path request is waiting.
    bool isUpToDate() const;
    // Does all waiting tile and obstacle work now, e.g. behind a loading screen.
    void FinishMeshWork();

    // Navigation-mesh tiles in use (a tile with floors at several heights counts each).
    int tileCount() const;
    // Grows whenever tiles change, so callers can tell that cached paths may be stale.
    uint64_t meshVersion() const;
    // Agents registered (enabled in an active object).
    int agentCount() const;

    // The queries behind NavMesh.
    bool SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit);
    bool CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path);
    bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit);

    // Moves the agents in scaled time, after the components' Update.
    void OnUpdate() override;

  private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSource;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const Vec3& position);
    bool Warp(NavMeshAgent& agent, const Vec3& position);
    void ResetPath(NavMeshAgent& agent);
    void AddSource(NavMeshSource& source);
    void RemoveSource(NavMeshSource& source);
    void SourceChanged(NavMeshSource& source);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void ObstacleChanged(NavMeshObstacle& obstacle);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
