#include "engine/navigation/AgentCrowd.h"

#include <DetourCommon.h>
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourProximityGrid.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxPathPolys = 256;
constexpr int kPathSearchNodes = 8192;
constexpr int kQueryNodes = 512;
constexpr int kMaxNeighbours = 6;
constexpr int kMaxCorners = 3;
constexpr int kMaxAvoidCircles = kMaxNeighbours;
constexpr int kMaxAvoidSegments = 8;
constexpr int kNeighbourQueryIds = 32;
constexpr int kCollisionIterations = 4;
constexpr float kCollisionResolveFactor = 0.7f;

// Distances in metres, times in seconds of scaled time.
const Vec3 kSnapExtents{2.0f, 2.0f, 2.0f};  // how far a destination or a placement may be off the mesh
constexpr float kCollisionRangeRadii = 8;   // neighbours and walls considered, in radii
constexpr float kPathOptimizationRadii = 30;
constexpr int kOptimizeEveryFrames = 4;  // shortcuts are looked for in turns, not every frame
constexpr int kCornerRefreshFrames = 3;
constexpr float kArriveDistance = 0.05f;   // closer than this to the end is arrived
constexpr float kHoldSlack = 0.08f;        // a holder pushed further than this steps back
constexpr float kRestSpeed = 0.05f;        // slower than this a braking agent takes its spot
constexpr float kWaitGap = 0.15f;          // gap kept to an agent holding one's destination
constexpr float kContinueDistance = 2.0f;  // a truncated path asks for more this far from its end
constexpr float kPartialReplanSeconds = 1.0f;
constexpr float kPlaceRetrySeconds = 0.5f;
constexpr float kHoldingMass = 4.0f;         // how much harder a holder is to push than a walker
constexpr float kYieldMass = 0.5f;           // a holder making way for a walker stuck behind it
constexpr float kYieldSeconds = 0.5f;        // a holder makes way this long after the last touch
constexpr float kProgressStep = 0.5f;        // getting this much nearer the end counts as progress
constexpr float kStuckSeconds = 1.0f;        // without progress this long, a walker pushes through
constexpr float kReplanStuckSeconds = 3.0f;  // still none this long: its path is asked for anew
constexpr float kClaimLookAhead = 3.0f;      // how near its end a walker looks for others after it

enum class Mode {
    Idle,     // no path: fresh, reset, warped or failed
    Pending,  // waiting for the path to a new destination
    Moving,   // following a path
    Arrived,  // holding the end of its path
};

struct Agent {
    bool active = false;
    uint32_t generation = 0;
    CrowdAgentParams params;
    CrowdAgentState out;

    bool onMesh = false;
    float placeRetry = 0;
    Vec3 pos{0}, vel{0}, dvel{0}, nvel{0}, disp{0};
    float desiredSpeed = 0;
    dtPathCorridor corridor;
    dtLocalBoundary boundary;

    Mode mode = Mode::Idle;
    bool failed = false;  // the last request found no way: Invalid
    Vec3 destination{0};
    dtPolyRef targetRef = 0;
    Vec3 targetPos{0};
    Vec3 pathEnd{0};  // where the current path ends: the destination, or as near as it gets
    bool partial = false;
    bool truncated = false;  // the path stops short of where the search got; ask for more near its end
    float replanTimer = 0;

    // Path requests: one queue entry is live at a time; older tickets are skipped.
    bool queued = false;
    bool searching = false;
    uint32_t ticket = 0;

    bool anchored = false;
    Vec3 anchor{0};
    bool waiting = false;  // its end is taken: it stands off until it is free
    float yieldTimer = 0;  // making way for a stuck walker; no stepping back meanwhile
    float stuckTime = 0;
    float bestRemaining = 0;  // nearest it has been to the end of its path, in metres
    bool insistent = false;   // stuck behind standing agents: it pushes through them
    bool replanned = false;   // stuck so long that it asked for its path again
    Vec3 lastPos{0};

    int neighbours[kMaxNeighbours];
    int neighbourCount = 0;
    float corners[kMaxCorners * 3];
    unsigned char cornerFlags[kMaxCorners];
    dtPolyRef cornerPolys[kMaxCorners];
    int cornerCount = 0;
    bool cornersStale = true;
    bool boundaryFresh = false;  // the walls around were read near here since the mesh last changed

    bool walking() const { return mode == Mode::Moving && !params.stopped; }
    bool holding() const { return !walking(); }
    bool endVisible() const {
        return cornerCount > 0 && (cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_END) != 0;
    }
    Vec3 corner(int i) const { return {corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]}; }
    float collisionRange() const { return params.radius * kCollisionRangeRadii; }
    // Standing on a spot of its own, or waiting for one.
    bool standing() const { return (holding() && anchored) || waiting; }
    // Priority 0 weighs 1.5, 99 about 0.5.
    float importance() const { return 1.0f + static_cast<float>(50 - params.priority) / 100.0f; }
    float mass() const { return standing() ? importance() * kHoldingMass : importance(); }
};

struct Request {
    int id;
    uint32_t generation;
    uint32_t ticket;
};

float Distance2D(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Moved(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) > 1e-12f;
}

Vec3 FromFloats(const float* p) {
    return {p[0], p[1], p[2]};
}

template <typename T, void (*Free)(T*)>
struct DetourDeleter {
    void operator()(T* p) const { Free(p); }
};
using QueryPtr = std::unique_ptr<dtNavMeshQuery, DetourDeleter<dtNavMeshQuery, dtFreeNavMeshQuery>>;
using GridPtr = std::unique_ptr<dtProximityGrid, DetourDeleter<dtProximityGrid, dtFreeProximityGrid>>;
using AvoidPtr = std::unique_ptr<dtObstacleAvoidanceQuery,
                                 DetourDeleter<dtObstacleAvoidanceQuery, dtFreeObstacleAvoidanceQuery>>;

}  // namespace

struct AgentCrowd::Impl {
    explicit Impl(const NavMeshSettings& s) : settings(s), budgetLeft(std::max(1, s.pathIterationsPerFrame)) {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
        avoid.reset(dtAllocObstacleAvoidanceQuery());
        avoid->init(kMaxAvoidCircles, kMaxAvoidSegments);
        avoidParams.velBias = 0.4f;
        avoidParams.weightDesVel = 2.0f;
        avoidParams.weightCurVel = 0.75f;
        avoidParams.weightSide = 0.75f;
        avoidParams.weightToi = 2.5f;
        avoidParams.horizTime = 2.5f;
        avoidParams.gridSize = 33;
        avoidParams.adaptiveDivs = 5;
        avoidParams.adaptiveRings = 2;
        avoidParams.adaptiveDepth = 2;
    }

    Agent* Get(int id) {
        if (id < 0 || static_cast<size_t>(id) >= agents.size()) return nullptr;
        Agent* agent = agents[static_cast<size_t>(id)].get();
        return agent->active ? agent : nullptr;
    }
    dtPolyRef Nearest(const Vec3& point, Vec3& nearest) const {
        dtPolyRef ref = 0;
        if (!query ||
            dtStatusFailed(query->findNearestPoly(&point.x, &kSnapExtents.x, &filter, &ref, &nearest.x)))
            return 0;
        return ref;
    }
    bool Place(Agent& agent, const Vec3& position);
    void Request(int id);
    void Fail(Agent& agent);
    void ApplyPath(int id, const dtPolyRef* path, int count, dtStatus status);
    void CheckPaths(float dt);
    void ProcessRequests();
    void Simulate(float dt);
    void FindNeighbours(int id, Agent& agent);
    void Steer(int id, Agent& agent, float dt);
    bool MoveEndBeside(Agent& agent, const Agent& stander);
    void TrackProgress(int id, Agent& agent, float dt);
    bool RightOfWay(int id, const Agent& agent, int otherId, const Agent& other) const;
    void Avoid(int id, Agent& agent);
    void ResolveCollisions(const std::vector<int>& ids);
    void FinishMove(int id, Agent& agent);
    void Reattach(int id, Agent& agent);
    float DistanceAlongCorners(const Agent& agent) const;
    const Agent* ClaimantOf(int id, const Agent& agent, const Vec3& end, float left) const;
    void RefreshCorners(Agent& agent);
    void Publish(Agent& agent);

    NavMeshSettings settings;
    const dtNavMesh* mesh = nullptr;
    QueryPtr query;      // everything but the path search
    QueryPtr pathQuery;  // the sliced path search; its state spans frames
    dtQueryFilter filter;
    GridPtr grid;
    int gridCapacity = 0;
    float gridCellSize = 0;
    AvoidPtr avoid;
    dtObstacleAvoidanceParams avoidParams{};

    std::vector<std::unique_ptr<Agent>> agents;
    std::vector<int> freeIds;
    std::deque<struct Request> requests;
    int searchId = -1;  // agent whose path is being searched
    struct Request search {};
    bool meshChanged = false;
    uint64_t frame = 0;
    // Search steps left until the end of this frame's update; requests made meanwhile by
    // the game may use them at once.
    int budgetLeft = 0;
};

AgentCrowd::AgentCrowd(const NavMeshSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}
AgentCrowd::~AgentCrowd() = default;

void AgentCrowd::SetMesh(const dtNavMesh* mesh) {
    Impl& m = *impl_;
    m.mesh = mesh;
    m.query.reset();
    m.pathQuery.reset();
    m.requests.clear();
    m.searchId = -1;
    if (mesh) {
        m.query.reset(dtAllocNavMeshQuery());
        m.pathQuery.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(m.query->init(mesh, kQueryNodes)) ||
            dtStatusFailed(m.pathQuery->init(mesh, kPathSearchNodes))) {
            log::Error("Navigation: could not set up mesh queries");
            m.query.reset();
            m.pathQuery.reset();
            m.mesh = nullptr;
        }
    }
    for (size_t id = 0; id < m.agents.size(); ++id) {
        Agent& agent = *m.agents[id];
        if (!agent.active) continue;
        agent.queued = agent.searching = false;
        const Mode mode = agent.mode;
        m.Place(agent, agent.pos);
        if (!agent.onMesh) continue;
        if (mode == Mode::Pending || mode == Mode::Moving || mode == Mode::Arrived) {
            Vec3 nearest;
            agent.targetRef = m.Nearest(agent.destination, nearest);
            agent.targetPos = nearest;
            if (agent.targetRef) {
                agent.mode = Mode::Pending;
                m.Request(static_cast<int>(id));
            } else {
                m.Fail(agent);
            }
        }
        m.Publish(agent);
    }
}

void AgentCrowd::MeshChanged() {
    impl_->meshChanged = true;
}

int AgentCrowd::Add(const Vec3& position, const CrowdAgentParams& params) {
    Impl& m = *impl_;
    int id;
    if (!m.freeIds.empty()) {
        id = m.freeIds.back();
        m.freeIds.pop_back();
    } else {
        id = static_cast<int>(m.agents.size());
        m.agents.push_back(std::make_unique<Agent>());
        m.agents.back()->corridor.init(kMaxPathPolys);
    }
    Agent& agent = *m.agents[static_cast<size_t>(id)];
    const uint32_t generation = agent.generation;
    agent.active = true;
    agent.generation = generation;
    agent.params = params;
    agent.mode = Mode::Idle;
    agent.failed = agent.partial = agent.truncated = false;
    agent.queued = agent.searching = agent.waiting = false;
    agent.vel = agent.dvel = agent.nvel = Vec3(0);
    agent.replanTimer = 0;
    agent.destination = position;
    m.Place(agent, position);
    m.Publish(agent);
    return id;
}

void AgentCrowd::Remove(int id) {
    Impl& m = *impl_;
    Agent* agent = m.Get(id);
    if (!agent) return;
    agent->active = false;
    ++agent->generation;  // its queued requests and a running search are dropped
    agent->boundary.reset();
    if (m.searchId == id) m.searchId = -1;
    m.freeIds.push_back(id);
}

void AgentCrowd::SetParams(int id, const CrowdAgentParams& params) {
    if (Agent* agent = impl_->Get(id)) agent->params = params;
}

bool AgentCrowd::SetDestination(int id, const Vec3& destination) {
    Impl& m = *impl_;
    Agent* agent = m.Get(id);
    if (!agent) return false;
    agent->destination = destination;
    Vec3 nearest;
    const dtPolyRef ref = agent->onMesh ? m.Nearest(destination, nearest) : 0;
    if (!ref) {
        m.Fail(*agent);
        m.Publish(*agent);
        return false;
    }
    // A complete path to the same end polygon only needs its end moved, not a search.
    const bool sameEnd = (agent->mode == Mode::Moving || agent->mode == Mode::Arrived) && !agent->partial &&
                         !agent->truncated && !agent->queued && ref == agent->targetRef &&
                         ref == agent->corridor.getLastPoly();
    agent->targetRef = ref;
    agent->targetPos = nearest;
    if (sameEnd) {
        agent->corridor.moveTargetPosition(&nearest.x, m.query.get(), &m.filter);
        agent->targetPos = FromFloats(agent->corridor.getTarget());
        agent->pathEnd = agent->targetPos;
        agent->mode = Mode::Moving;
        agent->anchored = false;
        m.RefreshCorners(*agent);
    } else {
        agent->mode = Mode::Pending;
        agent->failed = false;
        m.Request(id);
        // With nobody waiting before it, the path may well be found right away.
        if (m.searchId < 0 && m.requests.size() == 1) m.ProcessRequests();
    }
    m.Publish(*agent);
    return true;
}

bool AgentCrowd::Teleport(int id, const Vec3& position, bool keepPath) {
    Impl& m = *impl_;
    Agent* agent = m.Get(id);
    if (!agent) return false;
    const Mode mode = agent->mode;
    m.Place(*agent, position);
    if (!agent->onMesh) {
        m.Publish(*agent);
        return false;
    }
    if (keepPath && (mode == Mode::Moving || mode == Mode::Pending)) {
        agent->mode = Mode::Pending;
        m.Request(id);
    } else if (keepPath && mode == Mode::Arrived) {
        agent->mode = Mode::Arrived;
    } else {
        agent->mode = Mode::Idle;
        agent->failed = false;
    }
    m.RefreshCorners(*agent);
    m.Publish(*agent);
    return true;
}

void AgentCrowd::ResetPath(int id) {
    Impl& m = *impl_;
    Agent* agent = m.Get(id);
    if (!agent) return;
    agent->mode = Mode::Idle;
    agent->failed = false;
    agent->partial = agent->truncated = false;
    ++agent->ticket;  // a waiting request is dropped
    agent->queued = agent->searching = false;
    if (agent->onMesh) agent->corridor.reset(agent->corridor.getFirstPoly(), &agent->pos.x);
    m.Publish(*agent);
}

const CrowdAgentState& AgentCrowd::state(int id) const {
    static const CrowdAgentState none;
    const Agent* agent = impl_->Get(id);
    return agent ? agent->out : none;
}

int AgentCrowd::waitingRequests() const {
    const Impl& m = *impl_;
    int count = m.searchId >= 0 ? 1 : 0;
    for (const struct Request& request : m.requests) {
        const Agent* agent = m.agents[static_cast<size_t>(request.id)].get();
        if (agent->active && agent->generation == request.generation && agent->ticket == request.ticket)
            ++count;
    }
    return count;
}

void AgentCrowd::Update(float dt) {
    Impl& m = *impl_;
    if (!m.query) return;
    ++m.frame;
    m.CheckPaths(dt);
    m.ProcessRequests();
    if (dt > 0) m.Simulate(dt);
    for (auto& agent : m.agents)
        if (agent->active) m.Publish(*agent);
    m.budgetLeft = std::max(1, m.settings.pathIterationsPerFrame);
}

// ---------------------------------------------------------------- placement and requests

bool AgentCrowd::Impl::Place(Agent& agent, const Vec3& position) {
    Vec3 nearest;
    const dtPolyRef ref = Nearest(position, nearest);
    agent.vel = agent.dvel = agent.nvel = Vec3(0);
    agent.boundaryFresh = false;
    agent.cornerCount = 0;
    agent.waiting = false;
    if (!ref) {
        agent.onMesh = false;
        agent.pos = position;
        agent.placeRetry = kPlaceRetrySeconds;
        agent.corridor.reset(0, &position.x);
        return false;
    }
    agent.onMesh = true;
    agent.pos = nearest;
    agent.corridor.reset(ref, &nearest.x);
    agent.anchor = nearest;
    agent.anchored = true;
    return true;
}

void AgentCrowd::Impl::Request(int id) {
    Agent& agent = *agents[static_cast<size_t>(id)];
    agent.replanTimer = 0;
    if (agent.queued && !agent.searching) return;  // the waiting entry reads the latest target
    ++agent.ticket;
    agent.queued = true;
    requests.push_back({id, agent.generation, agent.ticket});
}

void AgentCrowd::Impl::Fail(Agent& agent) {
    agent.mode = Mode::Idle;
    agent.failed = true;
    agent.partial = agent.truncated = false;
    ++agent.ticket;
    agent.queued = agent.searching = false;
    if (agent.onMesh) agent.corridor.reset(agent.corridor.getFirstPoly(), &agent.pos.x);
}

void AgentCrowd::Impl::ProcessRequests() {
    int& budget = budgetLeft;
    while (budget > 0) {
        if (searchId < 0) {
            if (requests.empty()) return;
            const struct Request next = requests.front();
            requests.pop_front();
            Agent* agent = Get(next.id);
            if (!agent || agent->generation != next.generation || agent->ticket != next.ticket) continue;
            if (!agent->onMesh) {
                Fail(*agent);
                continue;
            }
            // The destination's polygon may have been rebuilt since it was asked for.
            if (!query->isValidPolyRef(agent->targetRef, &filter)) {
                Vec3 nearest;
                agent->targetRef = Nearest(agent->destination, nearest);
                agent->targetPos = nearest;
                if (!agent->targetRef) {
                    Fail(*agent);
                    continue;
                }
            }
            const dtStatus status =
                pathQuery->initSlicedFindPath(agent->corridor.getFirstPoly(), agent->targetRef, &agent->pos.x,
                                              &agent->targetPos.x, &filter);
            --budget;
            if (dtStatusFailed(status)) {
                Fail(*agent);
                continue;
            }
            agent->searching = true;
            searchId = next.id;
            search = next;
        }
        int done = 0;
        const dtStatus status = pathQuery->updateSlicedFindPath(budget, &done);
        budget -= std::max(done, 1);
        if (dtStatusInProgress(status)) return;

        dtPolyRef path[kMaxPathPolys];
        int count = 0;
        const dtStatus result = pathQuery->finalizeSlicedFindPath(path, &count, kMaxPathPolys);
        const int id = searchId;
        searchId = -1;
        Agent* agent = Get(id);
        if (!agent || agent->generation != search.generation) continue;
        agent->searching = false;
        if (agent->ticket != search.ticket) continue;  // asked again meanwhile; that entry waits
        agent->queued = false;
        if (dtStatusFailed(result) || count == 0) {
            Fail(*agent);
            continue;
        }
        ApplyPath(id, path, count, result);
    }
}

void AgentCrowd::Impl::ApplyPath(int id, const dtPolyRef* path, int count, dtStatus status) {
    Agent& agent = *agents[static_cast<size_t>(id)];
    // The search started where the agent stood then; it may have walked on since.
    const dtPolyRef current = agent.corridor.getFirstPoly();
    int start = 0;
    while (start < count && path[start] != current) ++start;
    if (start == count) {
        Request(id);
        return;
    }
    const bool reached = path[count - 1] == agent.targetRef;
    Vec3 end = agent.targetPos;
    if (!reached) query->closestPointOnPoly(path[count - 1], &agent.targetPos.x, &end.x, nullptr);
    agent.corridor.setCorridor(&end.x, path + start, count - start);
    agent.pathEnd = end;
    const bool cutShort =
        dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || dtStatusDetail(status, DT_OUT_OF_NODES);
    agent.truncated = !reached && cutShort;
    agent.partial = !reached;
    agent.failed = false;
    agent.replanTimer = 0;
    if (agent.mode != Mode::Moving || !agent.truncated) agent.mode = Mode::Moving;
    agent.anchored = false;
    agent.waiting = false;
    RefreshCorners(agent);
}

// Tiles rebuilt under an agent or its path make their references stale; Detour tells by
// failing validity checks, and the agent is placed again or asks for a new path. Tiles
// change only when the service says so, so the checks run only then.
void AgentCrowd::Impl::CheckPaths(float dt) {
    const bool changed = meshChanged;
    meshChanged = false;
    for (size_t i = 0; i < agents.size(); ++i) {
        Agent& agent = *agents[i];
        if (!agent.active) continue;
        const int id = static_cast<int>(i);
        if (!agent.onMesh) {
            agent.placeRetry -= dt;
            if (changed || agent.placeRetry <= 0) Reattach(id, agent);
            continue;
        }
        bool replan = false;
        if ((agent.mode == Mode::Moving || agent.mode == Mode::Arrived) && agent.partial) {
            agent.replanTimer += dt;
            if (changed || agent.replanTimer >= kPartialReplanSeconds) replan = true;
        }
        if (!changed) {
            if (replan) Request(id);
            continue;
        }
        agent.boundaryFresh = false;
        if (!query->isValidPolyRef(agent.corridor.getFirstPoly(), &filter)) {
            Reattach(id, agent);
            continue;
        }
        if (agent.mode == Mode::Moving || agent.mode == Mode::Arrived || agent.mode == Mode::Pending) {
            if (!query->isValidPolyRef(agent.targetRef, &filter)) {
                Vec3 nearest;
                agent.targetRef = Nearest(agent.destination, nearest);
                agent.targetPos = nearest;
                if (!agent.targetRef) {
                    Fail(agent);
                    continue;
                }
                replan = true;
            }
        }
        if (agent.mode == Mode::Moving &&
            !agent.corridor.isValid(agent.corridor.getPathCount(), query.get(), &filter)) {
            agent.corridor.trimInvalidPath(agent.corridor.getFirstPoly(), &agent.pos.x, query.get(), &filter);
            replan = true;
        }
        if (replan) Request(id);
    }
}

// Places an agent whose polygon went away; one that was going somewhere asks again.
void AgentCrowd::Impl::Reattach(int id, Agent& agent) {
    const Mode mode = agent.mode;
    if (!Place(agent, agent.pos)) return;
    if (mode == Mode::Idle) return;
    agent.mode = Mode::Pending;
    Request(id);
}

// ---------------------------------------------------------------- simulation

void AgentCrowd::Impl::Simulate(float dt) {
    std::vector<int> ids;
    ids.reserve(agents.size());
    float maxRadius = 0;
    for (size_t i = 0; i < agents.size(); ++i)
        if (agents[i]->active && agents[i]->onMesh) {
            ids.push_back(static_cast<int>(i));
            maxRadius = std::max(maxRadius, agents[i]->params.radius);
        }
    if (ids.empty()) return;

    // Cells as wide as the neighbour range: a query reads at most nine of them, and an
    // agent covers at most four.
    const int wanted = static_cast<int>(agents.size()) * 4;
    const float cellSize = std::max(maxRadius, settings.agentRadius) * kCollisionRangeRadii;
    if (!grid || gridCapacity < wanted || gridCellSize < cellSize) {
        gridCapacity = std::max(wanted, 256);
        gridCellSize = cellSize;
        grid.reset(dtAllocProximityGrid());
        grid->init(gridCapacity, gridCellSize);
    }
    grid->clear();
    for (int id : ids) {
        const Agent& a = *agents[static_cast<size_t>(id)];
        const float r = a.params.radius;
        grid->addItem(static_cast<unsigned short>(id), a.pos.x - r, a.pos.z - r, a.pos.x + r, a.pos.z + r);
    }

    for (int id : ids) {
        Agent& a = *agents[static_cast<size_t>(id)];
        FindNeighbours(id, a);
        if (a.mode != Mode::Moving) continue;
        // Corners stay good for a few frames; they are read again in turns, and at once when
        // the first one is about to be passed.
        const uint64_t turn = frame + static_cast<uint64_t>(id);
        if (a.cornersStale || a.cornerCount == 0 || turn % kCornerRefreshFrames == 0 ||
            Distance2D(a.pos, a.corner(0)) < a.params.radius)
            RefreshCorners(a);
        if (a.cornerCount > 0 && turn % kOptimizeEveryFrames == 0) {
            const float* next = &a.corners[std::min(1, a.cornerCount - 1) * 3];
            a.corridor.optimizePathVisibility(next, a.params.radius * kPathOptimizationRadii, query.get(),
                                              &filter);
            a.cornersStale = true;
        }
    }
    for (int id : ids) {
        Agent& a = *agents[static_cast<size_t>(id)];
        a.lastPos = a.pos;
        Steer(id, a, dt);
    }
    for (int id : ids) Avoid(id, *agents[static_cast<size_t>(id)]);

    for (int id : ids) {
        Agent& a = *agents[static_cast<size_t>(id)];
        Vec3 dv = a.nvel - a.vel;
        const float ds = glm::length(dv);
        const float maxDelta = a.params.acceleration * dt;
        if (ds > maxDelta) dv *= maxDelta / ds;
        a.vel += dv;
        // The last stretch: never step past the end.
        if (a.walking() && a.endVisible() && a.cornerCount == 1) {
            const float left = Distance2D(a.pos, a.corner(0));
            const float step = glm::length(a.vel) * dt;
            if (step > left && step > 0) a.vel *= left / step;
        }
        if (glm::length(a.vel) > 1e-4f)
            a.pos += a.vel * dt;
        else
            a.vel = Vec3(0);
    }
    ResolveCollisions(ids);
    for (int id : ids) {
        Agent& a = *agents[static_cast<size_t>(id)];
        FinishMove(id, a);
        TrackProgress(id, a, dt);
    }
}

void AgentCrowd::Impl::FindNeighbours(int id, Agent& a) {
    const float range = a.collisionRange();
    unsigned short found[kNeighbourQueryIds];
    const int count = grid->queryItems(a.pos.x - range, a.pos.z - range, a.pos.x + range, a.pos.z + range,
                                       found, kNeighbourQueryIds);
    float distances[kMaxNeighbours];
    a.neighbourCount = 0;
    for (int i = 0; i < count; ++i) {
        const int other = found[i];
        if (other == id) continue;
        const Agent& b = *agents[static_cast<size_t>(other)];
        const Vec3 diff = b.pos - a.pos;
        if (std::abs(diff.y) >= (a.params.height + b.params.height) * 0.5f) continue;
        const float d2 = diff.x * diff.x + diff.z * diff.z;
        if (d2 > range * range) continue;
        // Insert by distance, nearest first.
        int at = a.neighbourCount;
        while (at > 0 && distances[at - 1] > d2) --at;
        if (at >= kMaxNeighbours) continue;
        const int last = std::min(a.neighbourCount, kMaxNeighbours - 1);
        for (int k = last; k > at; --k) {
            a.neighbours[k] = a.neighbours[k - 1];
            distances[k] = distances[k - 1];
        }
        a.neighbours[at] = other;
        distances[at] = d2;
        a.neighbourCount = std::min(a.neighbourCount + 1, kMaxNeighbours);
    }
}

void AgentCrowd::Impl::RefreshCorners(Agent& a) {
    a.cornerCount = a.onMesh && a.mode == Mode::Moving
                        ? a.corridor.findCorners(a.corners, a.cornerFlags, a.cornerPolys, kMaxCorners,
                                                 query.get(), &filter)
                        : 0;
    a.cornersStale = false;
}

float AgentCrowd::Impl::DistanceAlongCorners(const Agent& a) const {
    if (a.cornerCount == 0) return glm::length(FromFloats(a.corridor.getTarget()) - a.pos);
    float distance = glm::length(a.corner(0) - a.pos);
    for (int i = 1; i < a.cornerCount; ++i) distance += glm::length(a.corner(i) - a.corner(i - 1));
    if (!a.endVisible())
        distance += glm::length(FromFloats(a.corridor.getTarget()) - a.corner(a.cornerCount - 1));
    return distance;
}

// A neighbour that has the first claim on `end`: it stands there, or walks to the same
// spot and is nearer to it. Reaching `end` would mean pushing it away.
const Agent* AgentCrowd::Impl::ClaimantOf(int id, const Agent& a, const Vec3& end, float left) const {
    for (int i = 0; i < a.neighbourCount; ++i) {
        const int other = a.neighbours[i];
        const Agent& b = *agents[static_cast<size_t>(other)];
        const float reach = a.params.radius + b.params.radius;
        if (b.holding() && b.anchored && Distance2D(b.pos, end) < reach) return &b;
        if (!b.walking() || Distance2D(b.pathEnd, end) >= reach) continue;
        const float theirs = Distance2D(b.pos, b.pathEnd);
        if (theirs < left || (theirs == left && other < id)) return &b;
    }
    return nullptr;
}

// A walker that gets no nearer its end, though nothing told it to wait, is stuck (blocked
// or circling round standing agents); after a while it pushes through the agents standing
// in its way, and they make way for it. A walker stuck for longer asks for its path again,
// from where the pushing has left it.
void AgentCrowd::Impl::TrackProgress(int id, Agent& a, float dt) {
    if (!a.walking() || a.waiting) {
        a.stuckTime = 0;
        a.insistent = a.replanned = false;
        a.bestRemaining = std::numeric_limits<float>::infinity();
        return;
    }
    const float remaining = DistanceAlongCorners(a);
    if (remaining < a.bestRemaining - kProgressStep) {
        a.bestRemaining = remaining;
        a.stuckTime = 0;
        a.insistent = a.replanned = false;
        return;
    }
    a.bestRemaining = std::min(a.bestRemaining, remaining + kProgressStep);
    a.stuckTime += dt;
    if (a.stuckTime >= kStuckSeconds) a.insistent = true;
    if (a.stuckTime >= kReplanStuckSeconds && !a.replanned && !a.queued) {
        a.replanned = true;
        Request(id);
    }
}

// Two walkers stuck head-on (nose to nose in a doorway, say) would each wait for the other
// to give way. Of two such, the more important goes first, of equals the one stuck longer,
// then the lower id; it stops steering round the other, which is pushed aside.
bool AgentCrowd::Impl::RightOfWay(int id, const Agent& a, int otherId, const Agent& b) const {
    if (!a.insistent || !b.insistent || !a.walking() || !b.walking()) return false;
    const Vec3 ahead = b.pos - a.pos;
    if (glm::dot(a.dvel, b.dvel) >= 0 || glm::dot(a.dvel, ahead) <= 0) return false;
    if (a.params.priority != b.params.priority) return a.params.priority < b.params.priority;
    if (a.stuckTime != b.stuckTime) return a.stuckTime > b.stuckTime;
    return id < otherId;
}

// An agent standing with nowhere to go of its own holds its spot, but has no claim on it as
// a destination: it would never make way for a walker waiting behind it. A walker whose end
// lies on such an agent stops beside it instead, at the nearest free point. False when the
// walls leave no room there (the walker then waits as for anyone else).
bool AgentCrowd::Impl::MoveEndBeside(Agent& a, const Agent& b) {
    if (a.partial || a.truncated) return false;
    const Vec3 end = FromFloats(a.corridor.getTarget());
    Vec3 away = end - b.pos;
    away.y = 0;
    if (glm::length(away) < 1e-3f) away = Vec3(a.pos.x - b.pos.x, 0, a.pos.z - b.pos.z);
    const float length = glm::length(away);
    if (length < 1e-3f) return false;
    const float reach = a.params.radius + b.params.radius;
    Vec3 beside = b.pos + away / length * (reach + kWaitGap);
    beside.y = end.y;
    a.corridor.moveTargetPosition(&beside.x, query.get(), &filter);
    const Vec3 moved = FromFloats(a.corridor.getTarget());
    a.targetPos = a.pathEnd = moved;
    a.targetRef = a.corridor.getLastPoly();
    RefreshCorners(a);
    return Distance2D(moved, b.pos) >= reach;
}

void AgentCrowd::Impl::Steer(int id, Agent& a, float dt) {
    a.waiting = false;
    a.dvel = Vec3(0);
    if (a.holding()) {
        if (a.yieldTimer > 0) {
            a.yieldTimer -= dt;
            return;
        }
        if (!a.anchored && glm::length(a.vel) < kRestSpeed) {
            a.anchored = true;
            a.anchor = a.pos;
        }
        if (!a.anchored) return;
        Vec3 back = a.anchor - a.pos;
        back.y = 0;
        const float d = glm::length(back);
        if (d <= kHoldSlack) return;
        const float speed = std::min(a.params.speed, std::sqrt(2 * a.params.acceleration * d));
        a.dvel = back / d * speed;
        return;
    }
    a.anchored = false;
    if (a.cornerCount == 0) return;

    // Aim past the first corner a little, so that turns are cut smoothly.
    const Vec3 p0 = a.corner(0), p1 = a.corner(std::min(1, a.cornerCount - 1));
    Vec3 dir0 = p0 - a.pos, dir1 = p1 - a.pos;
    dir0.y = dir1.y = 0;
    const float len0 = glm::length(dir0), len1 = glm::length(dir1);
    if (len1 > 1e-3f) dir1 /= len1;
    Vec3 dir = dir0 - dir1 * (len0 * 0.5f);
    float len = glm::length(dir);
    if (len < 1e-4f) {
        dir = dir0;
        len = len0;
    }
    if (len < 1e-4f) return;
    dir /= len;

    float speed = a.params.speed;
    if (a.endVisible()) {
        const float left = DistanceAlongCorners(a);
        // Brake so as to stop where the path ends, at the agent's own deceleration.
        speed = std::min(
            speed, std::sqrt(2 * a.params.acceleration * std::max(0.0f, left - a.params.stoppingDistance)));
        const Vec3 end = a.corner(a.cornerCount - 1);
        const Agent* claimant = left < kClaimLookAhead ? ClaimantOf(id, a, end, left) : nullptr;
        if (claimant && claimant->mode == Mode::Idle && MoveEndBeside(a, *claimant)) claimant = nullptr;
        if (claimant) {
            const float gap =
                Distance2D(a.pos, claimant->pos) - a.params.radius - claimant->params.radius - kWaitGap;
            speed = std::min(speed, std::sqrt(2 * a.params.acceleration * std::max(0.0f, gap)));
            a.waiting = true;
        }
    }
    a.dvel = dir * speed;
}

void AgentCrowd::Impl::Avoid(int id, Agent& a) {
    const float desiredSpeed = glm::length(a.dvel);
    if (!a.walking() || desiredSpeed < 1e-3f) {
        a.nvel = a.dvel;
        return;
    }
    avoid->reset();
    for (int i = 0; i < a.neighbourCount; ++i) {
        const Agent& b = *agents[static_cast<size_t>(a.neighbours[i])];
        // Walkers give way to walkers as important as they are, and to everyone standing,
        // unless stuck behind those.
        if (b.walking() && b.params.priority > a.params.priority) continue;
        if (a.insistent && b.standing()) continue;
        if (RightOfWay(id, a, a.neighbours[i], b)) continue;
        avoid->addCircle(&b.pos.x, b.params.radius, &b.vel.x, &b.dvel.x);
    }
    // Alone, the corridor already keeps the agent off the walls.
    if (avoid->getObstacleCircleCount() == 0) {
        a.nvel = a.dvel;
        return;
    }
    const float range = a.collisionRange();
    if (!a.boundaryFresh || Distance2D(a.pos, FromFloats(a.boundary.getCenter())) > range * 0.25f) {
        a.boundary.update(a.corridor.getFirstPoly(), &a.pos.x, range, query.get(), &filter);
        a.boundaryFresh = true;
    }
    for (int i = 0; i < a.boundary.getSegmentCount(); ++i) {
        const float* s = a.boundary.getSegment(i);
        if (dtTriArea2D(&a.pos.x, s, s + 3) < 0.0f) continue;
        avoid->addSegment(s, s + 3);
    }
    avoid->sampleVelocityAdaptive(&a.pos.x, a.params.radius, desiredSpeed, &a.vel.x, &a.dvel.x, &a.nvel.x,
                                  &avoidParams, nullptr);
}

void AgentCrowd::Impl::ResolveCollisions(const std::vector<int>& ids) {
    for (int iteration = 0; iteration < kCollisionIterations; ++iteration) {
        for (int id : ids) {
            Agent& a = *agents[static_cast<size_t>(id)];
            a.disp = Vec3(0);
            float contacts = 0;
            for (int i = 0; i < a.neighbourCount; ++i) {
                const int other = a.neighbours[i];
                const Agent& b = *agents[static_cast<size_t>(other)];
                Vec3 diff = a.pos - b.pos;
                diff.y = 0;
                const float reach = a.params.radius + b.params.radius;
                const float d2 = diff.x * diff.x + diff.z * diff.z;
                if (d2 > reach * reach) continue;
                const float d = std::sqrt(d2);
                float massA = a.mass(), massB = b.mass();
                if (a.insistent && b.standing()) massB = b.importance() * kYieldMass;
                if (RightOfWay(id, a, other, b)) massB = b.importance() * kYieldMass;
                if (RightOfWay(other, b, id, a)) massA = a.importance() * kYieldMass;
                if (b.insistent && a.standing()) {
                    massA = a.importance() * kYieldMass;
                    a.yieldTimer = kYieldSeconds;
                }
                const float share = massB / (massA + massB);
                float push;
                if (d < 1e-4f) {
                    // On top of each other: part sideways, the lower id one way.
                    diff = id > other ? Vec3(-a.dvel.z, 0, a.dvel.x) : Vec3(a.dvel.z, 0, -a.dvel.x);
                    if (glm::length(diff) < 1e-4f) diff = Vec3(id > other ? 1.0f : -1.0f, 0, 0);
                    diff = glm::normalize(diff);
                    push = 0.01f;
                } else {
                    diff /= d;
                    push = (reach - d) * share * kCollisionResolveFactor;
                }
                a.disp += diff * push;
                contacts += 1;
            }
            if (contacts > 0) a.disp /= contacts;
        }
        for (int id : ids) {
            Agent& a = *agents[static_cast<size_t>(id)];
            a.pos += a.disp;
        }
    }
}

void AgentCrowd::Impl::FinishMove(int id, Agent& a) {
    // Agents standing still (most of a queue) need no walk along the surface.
    if (Moved(a.pos, a.lastPos)) {
        a.corridor.movePosition(&a.pos.x, query.get(), &filter);
        a.pos = FromFloats(a.corridor.getPos());
    }
    if (a.mode != Mode::Moving) {
        // Without a path the corridor is just the polygon underfoot.
        a.corridor.reset(a.corridor.getFirstPoly(), &a.pos.x);
        return;
    }
    // A path being asked for again may have been cut short meanwhile: no arriving on it.
    if (a.params.stopped || !a.endVisible() || a.queued) return;
    const float left = DistanceAlongCorners(a);
    if (a.truncated) {
        if (left < kContinueDistance) Request(id);
        return;
    }
    if (left > std::max(a.params.stoppingDistance, kArriveDistance)) return;
    if (a.params.stoppingDistance < kArriveDistance) {
        const Vec3 end = a.corner(a.cornerCount - 1);
        a.corridor.movePosition(&end.x, query.get(), &filter);
        a.pos = FromFloats(a.corridor.getPos());
    }
    a.mode = Mode::Arrived;
    a.vel = a.dvel = a.nvel = Vec3(0);
    a.anchored = true;
    a.anchor = a.pos;
    a.corridor.reset(a.corridor.getFirstPoly(), &a.pos.x);
}

void AgentCrowd::Impl::Publish(Agent& a) {
    CrowdAgentState& out = a.out;
    out.position = a.pos;
    out.velocity = a.vel;
    out.desiredVelocity = a.dvel;
    out.onMesh = a.onMesh;
    out.pathPending = a.mode == Mode::Pending;
    out.hasPath = a.mode == Mode::Moving || a.mode == Mode::Arrived;
    constexpr float kUnknown = std::numeric_limits<float>::infinity();
    switch (a.mode) {
        case Mode::Idle:
            out.status = a.failed || !a.onMesh ? NavMeshPathStatus::Invalid : NavMeshPathStatus::Complete;
            out.remainingDistance = a.failed || !a.onMesh ? kUnknown : 0;
            break;
        case Mode::Pending:
            out.remainingDistance = kUnknown;  // the status stays that of the last path
            break;
        case Mode::Moving:
        case Mode::Arrived: {
            out.status = a.partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
            float left = a.mode == Mode::Arrived ? glm::length(a.pathEnd - a.pos) : DistanceAlongCorners(a);
            // A path cut short by the search's limits still owes the rest of the way.
            if (a.truncated) left += glm::length(a.targetPos - a.pathEnd);
            out.remainingDistance = left;
            break;
        }
    }
    if (!a.onMesh) {
        out.status = NavMeshPathStatus::Invalid;
        out.remainingDistance = kUnknown;
        out.hasPath = false;
    }
}

}  // namespace engine
