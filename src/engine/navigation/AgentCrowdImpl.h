#pragma once
// The navigation service's crowd state, for AgentCrowd.cpp (agents, placement and path
// requests) and AgentCrowdSteering.cpp (neighbours, steering, avoidance and collisions) only.
#include <DetourLocalBoundary.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>
#include <DetourProximityGrid.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/navigation/AgentCrowd.h"

namespace engine {
namespace crowd_detail {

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
inline const Vec3 kSnapExtents{2.0f, 2.0f, 2.0f};  // how far a destination or a placement may be off the mesh
constexpr float kCollisionRangeRadii = 8;          // neighbours and walls considered, in radii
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

inline float Distance2D(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

inline bool Moved(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) > 1e-12f;
}

inline Vec3 FromFloats(const float* p) {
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

}  // namespace crowd_detail

struct AgentCrowd::Impl {
    using Agent = crowd_detail::Agent;

    explicit Impl(const NavMeshSettings& s) : settings(s), budgetLeft(std::max(1, s.pathIterationsPerFrame)) {
        filter.setIncludeFlags(crowd_detail::kWalkFlag);
        filter.setExcludeFlags(0);
        avoid.reset(dtAllocObstacleAvoidanceQuery());
        avoid->init(crowd_detail::kMaxAvoidCircles, crowd_detail::kMaxAvoidSegments);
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
        if (!query || dtStatusFailed(query->findNearestPoly(&point.x, &crowd_detail::kSnapExtents.x, &filter,
                                                            &ref, &nearest.x)))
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
    bool MoveEndBeside(Agent& a, const Agent& b);
    void TrackProgress(int id, Agent& agent, float dt);
    bool RightOfWay(int id, const Agent& a, int otherId, const Agent& b) const;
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
    crowd_detail::QueryPtr query;      // everything but the path search
    crowd_detail::QueryPtr pathQuery;  // the sliced path search; its state spans frames
    dtQueryFilter filter;
    crowd_detail::GridPtr grid;
    int gridCapacity = 0;
    float gridCellSize = 0;
    crowd_detail::AvoidPtr avoid;
    dtObstacleAvoidanceParams avoidParams{};

    std::vector<std::unique_ptr<Agent>> agents;
    std::vector<int> freeIds;
    std::deque<crowd_detail::Request> requests;
    int searchId = -1;  // agent whose path is being searched
    crowd_detail::Request search{};
    bool meshChanged = false;
    uint64_t frame = 0;
    // Search steps left until the end of this frame's update; requests made meanwhile by
    // the game may use them at once.
    int budgetLeft = 0;
};

}  // namespace engine
