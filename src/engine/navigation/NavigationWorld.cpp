/*
 * Joins scene components to a tiled Detour mesh, a crowd and a query object. Each update turns
 * changed sources and obstacles into tile work within the frame budgets, tells the crowd when the
 * mesh changed, feeds the agents in, advances them, and writes state and transforms back. Until a
 * bake succeeds the tile work is skipped and path queries find nothing. Components and service
 * point at each other with raw pointers, so removal and destruction have to clear both sides.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/navigation/AgentCrowd.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/TiledNavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The query filter admits only polygons that carry this flag bit; searches pass over the others.
constexpr unsigned short kWalkFlag = 1;
// Size of the search node pool. A search that runs out of nodes ends with the best path found so
// far, which CalculatePath reports as Partial.
constexpr int kQueryNodes = 4096;
// A corridor longer than this is cut off at its far end, so it too comes out as Partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
const Vec3 kSnapExtents{2.0f, 2.0f, 2.0f};     // how far a path's ends may be off the mesh, in metres
constexpr float kMovedEpsilon = 1e-4f;         // metres; smaller changes of a transform are noise
constexpr float kCarveMoveThreshold = 0.05f;   // metres an obstacle moves before it re-carves
constexpr float kCarveTurnThreshold = 0.017f;  // radians (one degree)
constexpr float kTurnMinSpeed = 0.1f;          // metres per second; slower agents keep their heading
constexpr float kFacingTolerance = 0.002f;     // radians

bool Moved(const Vec3& a, const Vec3& b, float epsilon) {
    const Vec3 d = a - b;
    // Comparing squares saves the root. The test is strict: a move of exactly epsilon does not
    // count.
    return glm::dot(d, d) > epsilon * epsilon;
}

// Heading about the vertical axis, 0 along +z and growing toward +x: a forward of (1, 0, 0) gives
// pi/2. The y part is ignored, so pitch does not enter.
float YawOf(const Transform& transform) {
    const Vec3 forward = transform.forward();
    return std::atan2(forward.x, forward.z);
}

// The agent's fields are public and unchecked, so they are brought into range here on the way to
// the crowd: a speed of -1 becomes 0, a priority of 150 becomes 99, and radius, height and
// acceleration stay above zero.
CrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
    CrowdAgentParams params;
    params.radius = std::max(agent.radius, 0.01f);
    params.height = std::max(agent.height, 0.01f);
    params.speed = std::max(agent.speed, 0.0f);
    params.acceleration = std::max(agent.acceleration, 0.01f);
    params.stoppingDistance = std::max(agent.stoppingDistance, 0.0f);
    params.priority = std::clamp(agent.avoidancePriority, 0, 99);
    params.stopped = agent.isStopped;
    return params;
}

// World-space copy of a source's triangles, with the transform stamp it was built from. A
// differing stamp tells SyncSources to build it again.
struct SourceEntry {
    NavMeshSource* source = nullptr;
    SourceGeometry geometry;
    uint64_t stamp = 0;
};

// The shape is the one last handed to the tiles, not the one last seen, so later moves are
// measured against the actual cut.
struct ObstacleEntry {
    NavMeshObstacle* obstacle = nullptr;
    int handle = -1;
    uint64_t stamp = 0;
    ObstacleShape shape;
};

// Detour objects come from Detour's own allocator and must go back through the matching free
// function, not through delete.
template <typename T, void (*Free)(T*)>
struct DetourDeleter {
    void operator()(T* p) const { Free(p); }
};

}  // namespace

struct NavigationWorld::Impl {
    explicit Impl(const NavMeshSettings& s) : settings(s), tiles(s), crowd(s) {
        filter.setIncludeFlags(kWalkFlag);
    }

    std::vector<const SourceGeometry*> Geometry() const;
    void BuildGeometry(SourceEntry& entry);
    ObstacleShape ShapeOf(const NavMeshObstacle& obstacle) const;
    void SyncSources();
    void SyncObstacles();
    void RefreshCarving();
    void AfterMeshWork();
    void SyncAgent(NavMeshAgent& agent);
    void Publish(NavMeshAgent& agent);
    void WriteTransform(NavMeshAgent& agent, float dt);
    dtPolyRef Nearest(const Vec3& point, const Vec3& extents, Vec3& nearest) const;

    NavMeshSettings settings;
    TiledNavMesh tiles;
    AgentCrowd crowd;
    std::unique_ptr<dtNavMeshQuery, DetourDeleter<dtNavMeshQuery, dtFreeNavMeshQuery>> query;
    dtQueryFilter filter;
    bool baked = false;
    // The mesh version the crowd was last told about.
    uint64_t seenVersion = 0;
    std::vector<NavMeshAgent*> agents;
    // Held by pointer so that the addresses given out by Geometry() survive growth of the vector.
    std::vector<std::unique_ptr<SourceEntry>> sources;
    std::vector<ObstacleEntry> obstacles;
};

NavigationWorld::NavigationWorld(NavMeshSettings settings) : impl_(std::make_unique<Impl>(settings)) {
    // Components enabled before the service existed join it now.
    if (World* world = World::Current()) {
        // The mesh is not baked yet, so adding a source only copies its geometry and marks no
        // tiles. Each Add call returns early for a component that already has a service.
        for (NavMeshSource* source : world->FindObjectsOfType<NavMeshSource>())
            if (source->isActiveAndEnabled()) AddSource(*source);
        for (NavMeshObstacle* obstacle : world->FindObjectsOfType<NavMeshObstacle>())
            if (obstacle->isActiveAndEnabled()) AddObstacle(*obstacle);
        for (NavMeshAgent* agent : world->FindObjectsOfType<NavMeshAgent>())
            if (agent->isActiveAndEnabled()) AddAgent(*agent);
    }
}

NavigationWorld::~NavigationWorld() {
    // Components can outlive the service. Their OnDisable and destructors call through service_
    // whenever it is set, so a pointer left behind would lead into a destroyed object.
    for (NavMeshAgent* agent : impl_->agents) agent->service_ = nullptr;
    for (auto& entry : impl_->sources) entry->source->service_ = nullptr;
    for (ObstacleEntry& entry : impl_->obstacles) entry.obstacle->service_ = nullptr;
}

NavigationWorld* NavigationWorld::Current() {
    World* world = World::Current();
    return world ? world->GetService<NavigationWorld>() : nullptr;
}

const NavMeshSettings& NavigationWorld::settings() const {
    return impl_->settings;
}

bool NavigationWorld::isBaked() const {
    return impl_->baked;
}

bool NavigationWorld::isUpToDate() const {
    const Impl& m = *impl_;
    // Moves not yet seen count as waiting work too.
    for (const auto& entry : m.sources)
        if (entry->source->transform().changeStamp() != entry->stamp) return false;
    for (const ObstacleEntry& entry : m.obstacles)
        if (entry.obstacle->transform().changeStamp() != entry.stamp) return false;
    // Path requests count as well, so this can stay false after all tile work is done.
    return !m.tiles.hasDirtyTiles() && m.tiles.obstaclesUpToDate() && m.crowd.waitingRequests() == 0;
}

int NavigationWorld::tileCount() const {
    return impl_->tiles.tileCount();
}

uint64_t NavigationWorld::meshVersion() const {
    return impl_->tiles.version();
}

int NavigationWorld::agentCount() const {
    return static_cast<int>(impl_->agents.size());
}

bool NavigationWorld::Bake() {
    Impl& m = *impl_;
    // Transforms may have changed since the last update, so both lists are brought up to date
    // before the build reads them.
    m.SyncSources();
    m.SyncObstacles();
    m.baked = m.tiles.Build(m.Geometry());
    // The old query was initialised with the previous mesh and must not be used after a build.
    m.query.reset();
    if (m.baked) {
        m.query.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(m.query->init(m.tiles.mesh(), kQueryNodes))) m.query.reset();
    } else {
        log::Warn("Navigation: nothing walkable to bake");
    }
    // A failed bake detaches the crowd from any earlier mesh.
    m.crowd.SetMesh(m.baked ? m.tiles.mesh() : nullptr);
    // The crowd has just received this mesh; recording its version keeps the next AfterMeshWork
    // from announcing it as a change.
    m.seenVersion = m.tiles.version();
    m.RefreshCarving();
    // Lets the agents' getters show the new state without waiting for an update.
    for (NavMeshAgent* agent : m.agents) m.Publish(*agent);
    return m.baked;
}

// Does all waiting tile work within the call by lifting the per-frame budgets. Both conditions are
// tested again after each round, and the loop ends only when neither kind of work is left. Path
// requests are not advanced here.
void NavigationWorld::FinishMeshWork() {
    Impl& m = *impl_;
    if (!m.baked) return;
    m.SyncSources();
    m.SyncObstacles();
    while (m.tiles.hasDirtyTiles() || !m.tiles.obstaclesUpToDate()) {
        m.tiles.RebuildDirty(m.Geometry(), INT_MAX);
        m.tiles.ProcessObstacles(INT_MAX);
    }
    m.AfterMeshWork();
}

// The order matters: scene changes reach the tiles first, the crowd then hears of a new mesh,
// agents are synced, and only then does the crowd step.
void NavigationWorld::OnUpdate() {
    Impl& m = *impl_;
    const float dt = Time::deltaTime();
    // Runs before the baked test, so cached geometry, shapes and stamps stay current even without
    // a mesh.
    m.SyncSources();
    m.SyncObstacles();
    if (m.baked) {
        m.tiles.RebuildDirty(m.Geometry(), m.settings.sourceTilesPerFrame);
        m.tiles.ProcessObstacles(m.settings.obstacleTilesPerFrame);
        m.AfterMeshWork();
    }
    // Picks up moves and parameter changes made by code, so that this step already uses them.
    for (NavMeshAgent* agent : m.agents) m.SyncAgent(*agent);
    m.crowd.Update(dt);
    // Results are read back only after the crowd has advanced all agents.
    for (NavMeshAgent* agent : m.agents) {
        m.Publish(*agent);
        m.WriteTransform(*agent, dt);
    }
}

// ---------------------------------------------------------------- agents

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    Impl& m = *impl_;
    if (agent.service_) return;
    const Vec3 position = agent.transform().position();
    // The crowd works at mesh level, so the offset comes off on the way in and is added again on
    // the way out: a transform at y = 1.5 with an offset of 0.5 enters at y = 1.
    agent.handle_ = m.crowd.Add(position - Vec3(0, agent.baseOffset, 0), ParamsOf(agent));
    agent.service_ = this;
    agent.lastSeenPosition_ = position;
    // Starting from the crowd's own position means that being placed on the mesh does not count as
    // a move, so the transform is left alone until the agent walks.
    agent.lastMeshPosition_ = m.crowd.state(agent.handle_).position;
    m.agents.push_back(&agent);
    m.Publish(agent);
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    Impl& m = *impl_;
    // Covers repeated removal too, since the first one clears the pointer.
    if (agent.service_ != this) return;
    m.crowd.Remove(agent.handle_);
    agent.service_ = nullptr;
    agent.handle_ = -1;
    std::erase(m.agents, &agent);
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, const Vec3& position) {
    Impl& m = *impl_;
    // If code moved the object since the last update, the crowd must learn of it first, or the
    // path would start from the old place.
    m.SyncAgent(agent);
    const bool found = m.crowd.SetDestination(agent.handle_, position);
    // Publishing at once lets the caller read pathPending and pathStatus right after the request.
    m.Publish(agent);
    return found;
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const Vec3& position) {
    Impl& m = *impl_;
    // Only the parameters are sent, not a full SyncAgent: where the transform stands now is
    // irrelevant, as it is about to be replaced.
    m.crowd.SetParams(agent.handle_, ParamsOf(agent));
    // The final false drops the path; SyncAgent passes true to keep it.
    const bool placed = m.crowd.Teleport(agent.handle_, position - Vec3(0, agent.baseOffset, 0), false);
    m.Publish(agent);
    if (placed) {
        const Vec3 onMesh = m.crowd.state(agent.handle_).position;
        agent.transform().SetPosition(onMesh + Vec3(0, agent.baseOffset, 0));
        // Read back from the transform instead of reusing the value just set, because conversion
        // through a parent can round it. The next SyncAgent compares against this and would
        // otherwise take the service's own write for an outside move.
        agent.lastSeenPosition_ = agent.transform().position();
        agent.lastMeshPosition_ = onMesh;
    }
    return placed;
}

void NavigationWorld::ResetPath(NavMeshAgent& agent) {
    Impl& m = *impl_;
    m.SyncAgent(agent);
    m.crowd.ResetPath(agent.handle_);
    m.Publish(agent);
}

// The transform is the truth: when code (or a parent) moved it since the service last
// looked, the agent is placed where it now is and goes on with its path from there.
void NavigationWorld::Impl::SyncAgent(NavMeshAgent& agent) {
    // Sent on every sync, moved or not, which is why the public fields can be changed at any time.
    crowd.SetParams(agent.handle_, ParamsOf(agent));
    const Vec3 position = agent.transform().position();
    if (!Moved(position, agent.lastSeenPosition_, kMovedEpsilon)) return;
    crowd.Teleport(agent.handle_, position - Vec3(0, agent.baseOffset, 0), true);
    agent.lastSeenPosition_ = position;
    // The snapped position becomes the new reference, so WriteTransform sees no move and does not
    // pull the object onto the mesh.
    agent.lastMeshPosition_ = crowd.state(agent.handle_).position;
}

// Copies the crowd's state into the fields behind the agent's getters. They are not live views, so
// each operation that changes an agent in the crowd has to call this afterwards.
void NavigationWorld::Impl::Publish(NavMeshAgent& agent) {
    const CrowdAgentState& state = crowd.state(agent.handle_);
    agent.remainingDistance_ = state.remainingDistance;
    agent.pathPending_ = state.pathPending;
    agent.pathStatus_ = state.status;
    agent.hasPath_ = state.hasPath;
    agent.velocity_ = state.velocity;
    agent.onNavMesh_ = state.onMesh;
}

// Only a move of the agent itself is written back, so that an object put somewhere off
// the mesh by code (a guest on a bed) stays there while its agent stands still.
void NavigationWorld::Impl::WriteTransform(NavMeshAgent& agent, float dt) {
    const CrowdAgentState& state = crowd.state(agent.handle_);
    // At a time scale of 0 neither position nor heading is written.
    if (!state.onMesh || dt <= 0) return;
    Transform& transform = agent.transform();
    // Measured from the last written position, with a finer limit of 0.00001 m, so very slow
    // motion adds up instead of being lost: at 0.000004 m a frame the third frame writes.
    if (Moved(state.position, agent.lastMeshPosition_, kMovedEpsilon * 0.1f)) {
        transform.SetPosition(state.position + Vec3(0, agent.baseOffset, 0));
        agent.lastSeenPosition_ = transform.position();
        agent.lastMeshPosition_ = state.position;
    }
    // Vertical speed on slopes and steps must not affect the heading or the minimum speed test.
    const Vec3 flat(state.velocity.x, 0, state.velocity.z);
    if (!agent.updateRotation || glm::length(flat) < kTurnMinSpeed) return;
    // Only the heading turns, so an agent stays upright.
    const float heading = std::atan2(flat.x, flat.z);
    const float now = YawOf(transform);
    // Wraps the difference into -pi to pi so the agent turns the short way: from 170 to -170
    // degrees the plain difference is -340, the wrapped one +20.
    const float turn = std::remainder(heading - now, 2 * static_cast<float>(M_PI));
    if (std::abs(turn) < kFacingTolerance) return;
    // At 360 degrees per second and a dt of 0.02 s the limit is 7.2 degrees. The clamp below also
    // stops the turn exactly at the heading when less than that remains.
    const float step = glm::radians(std::max(agent.angularSpeed, 0.0f)) * dt;
    const float yaw = now + std::clamp(turn, -step, step);
    transform.SetRotation(glm::angleAxis(yaw, kVec3Up));
}

// ---------------------------------------------------------------- sources and obstacles

void NavigationWorld::AddSource(NavMeshSource& source) {
    Impl& m = *impl_;
    if (source.service_) return;
    source.service_ = this;
    auto entry = std::make_unique<SourceEntry>();
    entry->source = &source;
    m.BuildGeometry(*entry);
    // Before the first bake there is nothing to mark, as Bake reads all sources anyway.
    if (m.baked) m.tiles.MarkDirty(entry->geometry.boundsMin, entry->geometry.boundsMax);
    m.sources.push_back(std::move(entry));
}

void NavigationWorld::RemoveSource(NavMeshSource& source) {
    Impl& m = *impl_;
    if (source.service_ != this) return;
    source.service_ = nullptr;
    auto it =
        std::find_if(m.sources.begin(), m.sources.end(), [&](const auto& e) { return e->source == &source; });
    if (it == m.sources.end()) return;
    // The bounds live in the entry, so the area it covered has to be marked before the entry is
    // erased.
    if (m.baked) m.tiles.MarkDirty((*it)->geometry.boundsMin, (*it)->geometry.boundsMax);
    m.sources.erase(it);
}

void NavigationWorld::SourceChanged(NavMeshSource& source) {
    Impl& m = *impl_;
    for (auto& entry : m.sources) {
        if (entry->source != &source) continue;
        // Marks the old area while its bounds still exist, then the new one after the rebuild. A
        // box changed from x 0..1 to x 20..21 needs both: one to take the old surface away, one to
        // add the new.
        if (m.baked) m.tiles.MarkDirty(entry->geometry.boundsMin, entry->geometry.boundsMax);
        m.BuildGeometry(*entry);
        if (m.baked) m.tiles.MarkDirty(entry->geometry.boundsMin, entry->geometry.boundsMax);
        return;
    }
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
    Impl& m = *impl_;
    if (obstacle.service_) return;
    obstacle.service_ = this;
    ObstacleEntry entry;
    entry.obstacle = &obstacle;
    // Stored with the shape so that the next SyncObstacles does not treat this placement as a
    // move.
    entry.stamp = obstacle.transform().changeStamp();
    entry.shape = m.ShapeOf(obstacle);
    entry.handle = m.tiles.AddObstacle(entry.shape);
    m.obstacles.push_back(entry);
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    Impl& m = *impl_;
    if (obstacle.service_ != this) return;
    obstacle.service_ = nullptr;
    auto it = std::find_if(m.obstacles.begin(), m.obstacles.end(),
                           [&](const ObstacleEntry& e) { return e.obstacle == &obstacle; });
    if (it == m.obstacles.end()) return;
    // The tiles know the obstacle only by its handle, which goes away with the entry.
    m.tiles.RemoveObstacle(it->handle);
    m.obstacles.erase(it);
}

void NavigationWorld::ObstacleChanged(NavMeshObstacle& obstacle) {
    Impl& m = *impl_;
    for (ObstacleEntry& entry : m.obstacles) {
        if (entry.obstacle != &obstacle) continue;
        // A cut is changed by removing it and adding a new one. No threshold applies, as the shape
        // was edited on purpose through the component.
        m.tiles.RemoveObstacle(entry.handle);
        entry.shape = m.ShapeOf(obstacle);
        entry.stamp = obstacle.transform().changeStamp();
        entry.handle = m.tiles.AddObstacle(entry.shape);
        // The new handle is not applied yet; RefreshCarving sets the flag again once it is.
        obstacle.carving_ = false;
        return;
    }
}

// The pointers are borrowed from the entries: each is valid until its source is removed, and the
// contents change whenever BuildGeometry runs.
std::vector<const SourceGeometry*> NavigationWorld::Impl::Geometry() const {
    std::vector<const SourceGeometry*> list;
    list.reserve(sources.size());
    for (const auto& entry : sources) list.push_back(&entry->geometry);
    return list;
}

void NavigationWorld::Impl::BuildGeometry(SourceEntry& entry) {
    const NavMeshSource& source = *entry.source;
    const Transform& transform = source.transform();
    SourceGeometry& g = entry.geometry;
    g.walkable = source.kind() == NavMeshSource::Kind::Walkable;
    g.vertices.clear();
    g.triangles.clear();
    // Inverted infinite bounds let the first vertex set both ends without a special case.
    g.boundsMin = Vec3(INFINITY);
    g.boundsMax = Vec3(-INFINITY);
    const std::vector<Vec3>& positions = source.positions();
    for (const Vec3& local : positions) {
        const Vec3 world = transform.TransformPoint(local);
        g.vertices.insert(g.vertices.end(), {world.x, world.y, world.z});
        g.boundsMin = glm::min(g.boundsMin, world);
        g.boundsMax = glm::max(g.boundsMax, world);
    }
    const std::vector<uint32_t>& indices = source.indices();
    // An incomplete triple at the end is ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // The indices come from the caller and are checked against the vertex count before they
        // reach the mesh builder. Vertices are all kept, so the remaining indices need no
        // renumbering.
        if (indices[i] >= positions.size() || indices[i + 1] >= positions.size() ||
            indices[i + 2] >= positions.size()) {
            log::Error("Navigation: source {} has a triangle index out of range; the triangle is skipped",
                       source.gameObject().name());
            continue;
        }
        g.triangles.insert(g.triangles.end(), {static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                                               static_cast<int>(indices[i + 2])});
    }
    // Without triangles the bounds could still be infinite, and callers pass them on to MarkDirty,
    // so they collapse to a finite point.
    if (g.triangles.empty()) g.boundsMin = g.boundsMax = Vec3(0);
    entry.stamp = transform.changeStamp();
}

ObstacleShape NavigationWorld::Impl::ShapeOf(const NavMeshObstacle& obstacle) const {
    const Transform& transform = obstacle.transform();
    // A mirrored object has negative scale; the absolute value keeps the sizes positive.
    const Vec3 scale = glm::abs(transform.lossyScale());
    ObstacleShape shape;
    shape.center = transform.TransformPoint(obstacle.center());
    const Vec3 size = obstacle.size() * scale;
    shape.cylinder = obstacle.shape() == NavMeshObstacle::Shape::Cylinder;
    shape.halfExtents = size * 0.5f;
    // The cut stays circular under uneven scale by taking the wider side: size (1, 2, 1) at scale
    // (2, 1, 3) becomes (2, 2, 3), radius 1.5.
    shape.radius = std::max(size.x, size.z) * 0.5f;
    shape.height = size.y;
    // Only the heading is passed on; any tilt of the object is dropped.
    shape.yawRadians = YawOf(transform);
    return shape;
}

void NavigationWorld::Impl::SyncSources() {
    for (auto& entry : sources) {
        if (entry->source->transform().changeStamp() == entry->stamp) continue;
        // BuildGeometry overwrites the entry in place, so the old bounds and vertices are copied
        // first.
        const Vec3 oldMin = entry->geometry.boundsMin, oldMax = entry->geometry.boundsMax;
        const std::vector<float> oldVertices = entry->geometry.vertices;
        BuildGeometry(*entry);
        // A stamp can change while the world-space vertices end up equal, for instance when a
        // position is set to its present value. Comparing them avoids rebuilding tiles for
        // nothing.
        if (!baked || oldVertices == entry->geometry.vertices) continue;
        tiles.MarkDirty(oldMin, oldMax);
        tiles.MarkDirty(entry->geometry.boundsMin, entry->geometry.boundsMax);
    }
}

void NavigationWorld::Impl::SyncObstacles() {
    for (ObstacleEntry& entry : obstacles) {
        const uint64_t stamp = entry.obstacle->transform().changeStamp();
        if (stamp == entry.stamp) continue;
        // Stored even when the move proves too small to carve, or isUpToDate would go on reporting
        // waiting work.
        entry.stamp = stamp;
        const ObstacleShape shape = ShapeOf(*entry.obstacle);
        // Compared with the shape last cut, so small steps add up: three moves of 0.02 m each
        // reach 0.06 m and re-carve on the third.
        const bool moved = Moved(shape.center, entry.shape.center, kCarveMoveThreshold) ||
                           Moved(shape.halfExtents, entry.shape.halfExtents, kCarveMoveThreshold) ||
                           std::abs(shape.yawRadians - entry.shape.yawRadians) > kCarveTurnThreshold;
        if (!moved) continue;
        tiles.RemoveObstacle(entry.handle);
        entry.shape = shape;
        entry.handle = tiles.AddObstacle(shape);
        entry.obstacle->carving_ = false;
    }
}

void NavigationWorld::Impl::RefreshCarving() {
    for (ObstacleEntry& entry : obstacles) entry.obstacle->carving_ = tiles.IsObstacleApplied(entry.handle);
}

void NavigationWorld::Impl::AfterMeshWork() {
    // Comes before the early return, so carving_ is also refreshed in frames that leave the
    // version unchanged.
    RefreshCarving();
    if (tiles.version() == seenVersion) return;
    seenVersion = tiles.version();
    // Reached once per new version seen, so the crowd is not told of a change in frames without
    // one.
    crowd.MeshChanged();
}

// ---------------------------------------------------------------- queries

dtPolyRef NavigationWorld::Impl::Nearest(const Vec3& point, const Vec3& extents, Vec3& nearest) const {
    dtPolyRef ref = 0;
    // Detour reports success even when the box holds no polygon, leaving ref at 0 and nearest
    // unset. Callers therefore have to test the returned reference before they read the point.
    if (!query || dtStatusFailed(query->findNearestPoly(&point.x, &extents.x, &filter, &ref, &nearest.x)))
        return 0;
    return ref;
}

bool NavigationWorld::SamplePosition(const Vec3& point, float maxDistance, NavMeshHit& hit) {
    hit = NavMeshHit{};
    // The search area is a box with this half size, so it reaches past maxDistance at its corners.
    // With a limit of 1, a point at offset (0.9, 0, 0.9) lies inside the box but 1.27 away, and
    // the distance test below rejects it. A negative limit finds nothing.
    const Vec3 extents(std::max(maxDistance, 0.0f));
    Vec3 nearest;
    if (!impl_->Nearest(point, extents, nearest)) return false;
    const float distance = glm::length(nearest - point);
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavigationWorld::CalculatePath(const Vec3& from, const Vec3& to, NavMeshPath& path) {
    Impl& m = *impl_;
    path = NavMeshPath{};
    Vec3 start, end;
    const dtPolyRef startRef = m.Nearest(from, kSnapExtents, start);
    const dtPolyRef endRef = m.Nearest(to, kSnapExtents, end);
    if (!startRef || !endRef) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    if (dtStatusFailed(m.query->findPath(startRef, endRef, &start.x, &end.x, &m.filter, polys.data(), &count,
                                         kMaxPathPolys)) ||
        count == 0)
        return false;
    // When the end cannot be reached, findPath still succeeds with a corridor to the polygon
    // nearest to it, so the last polygon tells whether the path is complete.
    const bool complete = polys[static_cast<size_t>(count - 1)] == endRef;
    // Moves the end onto the last reachable polygon, so the corners stop where the way does.
    if (!complete)
        m.query->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end.x, &end.x, nullptr);
    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    // Pulls the polygon corridor tight into the corner points where the direction changes, start
    // and end included, packed as three floats each.
    m.query->findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr,
                              &cornerCount, kMaxCorners);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[static_cast<size_t>(i) * 3],
                                  corners[static_cast<size_t>(i) * 3 + 1],
                                  corners[static_cast<size_t>(i) * 3 + 2]);
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

bool NavigationWorld::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit) {
    Impl& m = *impl_;
    hit = NavMeshHit{};
    Vec3 start;
    const dtPolyRef startRef = m.Nearest(from, kSnapExtents, start);
    if (!startRef) return false;
    float t = 0;
    Vec3 normal(0);
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    if (dtStatusFailed(m.query->raycast(startRef, &start.x, &to.x, &m.filter, &t, &normal.x, visited,
                                        &visitedCount, kMaxPathPolys)))
        return false;
    // Detour returns a huge t when the walk reaches its end without meeting a wall. The result
    // then holds the end point and distance, while hit.hit stays false.
    if (t > 1.0f) {
        hit.position = to;
        hit.distance = glm::length(to - start);
        return false;
    }
    // t is the fraction of the way covered: from x = 0 toward x = 10, t = 0.3 stops at x = 3.
    hit.position = start + (to - start) * t;
    // The straight line between the two ends can run above or below the floor, so the height is
    // taken from the last polygon visited.
    if (visitedCount > 0) m.query->getPolyHeight(visited[visitedCount - 1], &hit.position.x, &hit.position.y);
    hit.normal = normal;
    // Measured in a straight line from the snapped start, not from the point passed in.
    hit.distance = glm::length(hit.position - start);
    hit.hit = true;
    return true;
}

}  // namespace engine
