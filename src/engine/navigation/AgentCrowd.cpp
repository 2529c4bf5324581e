/*
 * Moves agents over a Detour navigation mesh, with callers holding integer ids and the working
 * state kept in impl_. A destination becomes a queued request; one sliced search at a time serves
 * the queue within an iteration budget, and ApplyPath puts the result into the agent's corridor.
 * Update checks paths, runs searches, simulates and then publishes the copy that state() returns.
 * Stale requests are not taken out of the queue: generation and ticket numbers tell them apart
 * when they are reached. Update does nothing until SetMesh has supplied a mesh.
 */
#include "engine/navigation/AgentCrowd.h"

#include <DetourCommon.h>

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/navigation/AgentCrowdImpl.h"

namespace engine {

using namespace crowd_detail;

AgentCrowd::AgentCrowd(const NavMeshSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}
AgentCrowd::~AgentCrowd() = default;

// Polygon references belong to one mesh, so the queries, the queue and the running search are all
// dropped before the agents are placed on the new one. A null mesh leaves no query, which makes
// Update return at once.
void AgentCrowd::SetMesh(const dtNavMesh* mesh) {
    Impl& m = *impl_;
    m.mesh = mesh;
    m.query.reset();
    m.pathQuery.reset();
    m.requests.clear();
    m.searchId = -1;
    if (mesh) {
        m.query.reset(dtAllocNavMeshQuery());
        // A sliced search keeps its open nodes in the query object between frames, so it has an
        // object apart from the one used for other lookups.
        m.pathQuery.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(m.query->init(mesh, kQueryNodes)) ||
            dtStatusFailed(m.pathQuery->init(mesh, kPathSearchNodes))) {
            log::Error("Navigation: could not set up mesh queries");
            // A failed setup ends in the same state as a null mesh.
            m.query.reset();
            m.pathQuery.reset();
            m.mesh = nullptr;
        }
    }
    for (size_t id = 0; id < m.agents.size(); ++id) {
        Agent& agent = *m.agents[id];
        if (!agent.active) continue;
        // The queue has just been emptied. A queued flag left set would make Request believe an
        // entry is still waiting and add none.
        agent.queued = agent.searching = false;
        const Mode mode = agent.mode;
        m.Place(agent, agent.pos);
        // An agent with no ground here keeps its mode, so Reattach can resume its trip when a
        // polygon is found.
        if (!agent.onMesh) continue;
        if (mode == Mode::Pending || mode == Mode::Moving || mode == Mode::Arrived) {
            Vec3 nearest;
            // Snapped again from the destination as asked, not from the old snapped target, so
            // errors do not build up from mesh to mesh.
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

// Only raises a flag that the next CheckPaths takes down, so many tile changes between two updates
// cost one round of checks.
void AgentCrowd::MeshChanged() {
    impl_->meshChanged = true;
}

// Ids are indexes into agents, and freed ones are handed out again, so a caller must forget an id
// once it has removed the agent. A position off the mesh still yields an id; CheckPaths keeps
// trying to place that agent.
int AgentCrowd::Add(const Vec3& position, const CrowdAgentParams& params) {
    Impl& m = *impl_;
    int id;
    if (!m.freeIds.empty()) {
        id = m.freeIds.back();
        m.freeIds.pop_back();
    } else {
        id = static_cast<int>(m.agents.size());
        m.agents.push_back(std::make_unique<Agent>());
        // The corridor buffer is allocated once per slot and reused by later agents.
        m.agents.back()->corridor.init(kMaxPathPolys);
    }
    Agent& agent = *m.agents[static_cast<size_t>(id)];
    // The slot's generation outlives its agent. Remove raised it, so a request left in the queue
    // by generation 4 cannot match the new agent of generation 5.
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
    // Forgetting the id abandons the search; the next initSlicedFindPath starts the query over.
    if (m.searchId == id) m.searchId = -1;
    m.freeIds.push_back(id);
}

void AgentCrowd::SetParams(int id, const CrowdAgentParams& params) {
    if (Agent* agent = impl_->Get(id)) agent->params = params;
}

// True means that the destination was accepted, not that a path exists; a search may still fail
// later. With no polygon near the destination, or an agent off the mesh, the current trip ends as
// failed.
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
        // The corridor slides its end over the surface and may stop short of the point asked for,
        // so the target is read back from it afterwards.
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

// Placing the agent cuts its corridor to one polygon, so keeping the path really means searching
// again from the new spot to the same target. An agent that had arrived stays arrived. False means
// no polygon was near; the mode is then left as it was.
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
    // Shrinks the corridor to the polygon underfoot, which drops the path but keeps the agent's
    // place on the mesh.
    if (agent->onMesh) agent->corridor.reset(agent->corridor.getFirstPoly(), &agent->pos.x);
    m.Publish(*agent);
}

// Returns what was last published, so the reference follows later updates. An unknown id gets a
// shared default state.
const CrowdAgentState& AgentCrowd::state(int id) const {
    static const CrowdAgentState none;
    const Agent* agent = impl_->Get(id);
    return agent ? agent->out : none;
}

// Counts the running search and the queue entries that still match their agent. One that asks
// again during its own search counts twice, once for each.
int AgentCrowd::waitingRequests() const {
    const Impl& m = *impl_;
    int count = m.searchId >= 0 ? 1 : 0;
    for (const crowd_detail::Request& request : m.requests) {
        const Agent* agent = m.agents[static_cast<size_t>(request.id)].get();
        if (agent->active && agent->generation == request.generation && agent->ticket == request.ticket)
            ++count;
    }
    return count;
}

// CheckPaths comes first so that requests it raises can be served in the same frame. With a dt of
// 0 paths are still searched, but nobody moves.
void AgentCrowd::Update(float dt) {
    Impl& m = *impl_;
    if (!m.query) return;
    ++m.frame;
    m.CheckPaths(dt);
    m.ProcessRequests();
    if (dt > 0) m.Simulate(dt);
    for (auto& agent : m.agents)
        if (agent->active) m.Publish(*agent);
    // Refilled at the end because SetDestination may spend from it between updates: with 100 a
    // frame, a search that uses 30 there leaves 70 for the next Update. At least 1 is granted, so
    // searches always advance.
    m.budgetLeft = std::max(1, m.settings.pathIterationsPerFrame);
}

// ---------------------------------------------------------------- placement and requests

bool AgentCrowd::Impl::Place(Agent& agent, const Vec3& position) {
    // Snaps the agent to the nearest polygon, stops it and leaves a corridor of that polygon
    // alone. The mode is not touched, so callers decide whether the trip goes on.
    Vec3 nearest;
    const dtPolyRef ref = Nearest(position, nearest);
    agent.vel = agent.dvel = agent.nvel = Vec3(0);
    agent.boundaryFresh = false;
    agent.cornerCount = 0;
    agent.waiting = false;
    // Off the mesh the raw position is kept and the corridor holds the null reference; CheckPaths
    // tries again when the timer runs out.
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

// Keeps at most one valid queue entry per agent. A search already running cannot change its goal,
// so the ticket goes from, say, 7 to 8 and a new entry is queued; when search 7 ends, its path is
// thrown away and entry 8 is still waiting.
void AgentCrowd::Impl::Request(int id) {
    Agent& agent = *agents[static_cast<size_t>(id)];
    agent.replanTimer = 0;
    if (agent.queued && !agent.searching) return;  // the waiting entry reads the latest target
    ++agent.ticket;
    agent.queued = true;
    requests.push_back({id, agent.generation, agent.ticket});
}

// Ends the trip: raising the ticket voids any entry or search under way, and Idle keeps Reattach
// from resuming it.
void AgentCrowd::Impl::Fail(Agent& agent) {
    agent.mode = Mode::Idle;
    agent.failed = true;
    agent.partial = agent.truncated = false;
    ++agent.ticket;
    agent.queued = agent.searching = false;
    if (agent.onMesh) agent.corridor.reset(agent.corridor.getFirstPoly(), &agent.pos.x);
}

// Each turn of the loop starts a search if none runs, then advances it. An unfinished search stays
// in pathQuery, with searchId and search naming its owner, until the next call carries on.
void AgentCrowd::Impl::ProcessRequests() {
    int& budget = budgetLeft;
    while (budget > 0) {
        if (searchId < 0) {
            if (requests.empty()) return;
            const crowd_detail::Request next = requests.front();
            requests.pop_front();
            Agent* agent = Get(next.id);
            // The agent was removed, or its request was replaced or cancelled. Skipping costs no
            // budget.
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
            // Starting costs an iteration too, so requests that fail at once still use up the
            // budget.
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
        // Of a budget of 100, the start takes 1 and a search of 40 iterations leaves 59 for the
        // next request. Charging at least 1 keeps the loop bounded when a search ends without
        // iterating.
        budget -= std::max(done, 1);
        if (dtStatusInProgress(status)) return;

        dtPolyRef path[kMaxPathPolys];
        int count = 0;
        const dtStatus result = pathQuery->finalizeSlicedFindPath(path, &count, kMaxPathPolys);
        const int id = searchId;
        searchId = -1;
        Agent* agent = Get(id);
        // The slot may have a new owner by now, and this path is not theirs.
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
    // The corridor must begin with the polygon the agent stands on. For a path A, B, C, D and an
    // agent now in B, it becomes B, C, D; if the agent's polygon is not on the path, a new search
    // is needed.
    if (start == count) {
        Request(id);
        return;
    }
    // When the target cannot be reached, Detour returns the path that comes closest to it, so the
    // last polygon tells whether the path is complete. A partial path ends at the point of that
    // polygon nearest the target.
    const bool reached = path[count - 1] == agent.targetRef;
    Vec3 end = agent.targetPos;
    if (!reached) query->closestPointOnPoly(path[count - 1], &agent.targetPos.x, &end.x, nullptr);
    agent.corridor.setCorridor(&end.x, path + start, count - start);
    agent.pathEnd = end;
    const bool cutShort =
        dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || dtStatusDetail(status, DT_OUT_OF_NODES);
    // Truncated means that the buffer or node limit cut the search short, so a search from further
    // along may get further. Truncated paths are always partial too, and CheckPaths asks again for
    // both.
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
            // The timer retries even when no tile has changed; Place sets it again after each
            // failure.
            if (changed || agent.placeRetry <= 0) Reattach(id, agent);
            continue;
        }
        bool replan = false;
        // Only partial paths are searched again on a timer. A complete one waits for a mesh
        // change.
        if ((agent.mode == Mode::Moving || agent.mode == Mode::Arrived) && agent.partial) {
            agent.replanTimer += dt;
            if (changed || agent.replanTimer >= kPartialReplanSeconds) replan = true;
        }
        if (!changed) {
            if (replan) Request(id);
            continue;
        }
        agent.boundaryFresh = false;
        // Checked first, because the corridor and a new search both start from this polygon.
        // Reattach also renews the request, so the remaining checks can be skipped.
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
            // Keeps the valid front part of the path and pulls the target back to its end, which
            // leaves the agent something to follow until the new search answers.
            agent.corridor.trimInvalidPath(agent.corridor.getFirstPoly(), &agent.pos.x, query.get(), &filter);
            replan = true;
        }
        if (replan) Request(id);
    }
}

// Places an agent whose polygon went away; one that was going somewhere asks again.
void AgentCrowd::Impl::Reattach(int id, Agent& agent) {
    const Mode mode = agent.mode;
    // On failure the mode survives, so a later attempt can still pick up the trip.
    if (!Place(agent, agent.pos)) return;
    if (mode == Mode::Idle) return;
    agent.mode = Mode::Pending;
    Request(id);
}

}  // namespace engine
