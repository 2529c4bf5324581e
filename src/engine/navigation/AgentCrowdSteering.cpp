// The crowd's simulation step: neighbours, steering along the corridor, avoidance, overlaps
// resolved so that holders are the hardest to push, and the state the components read.
#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/navigation/AgentCrowd.h"
#include "engine/navigation/AgentCrowdImpl.h"

namespace engine {

using namespace crowd_detail;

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
