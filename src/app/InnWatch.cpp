#include "app/InnWatch.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <unordered_set>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/guests/Customer.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/FillToaletDestination.h"
#include "world/states/NPCMoveController.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr double kLookSeconds = 0.25;  // real time between two looks
constexpr const char* kPlaces[] = {"Room_", "WC_", "Parking_", "IceCream_"};

// The id of the room, toilet block, car park or stand an object belongs to, or empty.
std::string PlaceOf(const GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent()) {
        const std::string& name = at->gameObject().name();
        for (const char* prefix : kPlaces)
            if (name.rfind(prefix, 0) == 0 && name.size() > std::char_traits<char>::length(prefix) &&
                std::isdigit(static_cast<unsigned char>(name.back())))
                return name;
    }
    return {};
}

float Flat(const Vec3& a, const Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void InnWatch::CountBills(engine::World& world, int& bills, int& cells) {
    bills = cells = 0;
    for (CurrencyStackingController* stack : world.FindObjectsOfType<CurrencyStackingController>()) {
        cells += stack->CellCount();
        for (int level = 0; level < stack->height; ++level)
            for (int r = 0; r < stack->row; ++r)
                for (int c = 0; c < stack->column; ++c) bills += stack->At(level, r, c) != nullptr;
    }
}

void InnWatch::CountWalkers(engine::World& world, int& walkers, int& objects) {
    walkers = objects = 0;
    std::vector<const engine::Transform*> open;
    for (engine::NavMeshAgent* agent : world.FindObjectsOfType<engine::NavMeshAgent>(true)) {
        ++walkers;
        open.push_back(&agent->gameObject().transform());
        while (!open.empty()) {
            const engine::Transform* at = open.back();
            open.pop_back();
            ++objects;
            for (const engine::Transform* child : at->children()) open.push_back(child);
        }
    }
}

InnWatch::InnWatch() = default;
InnWatch::~InnWatch() = default;

void InnWatch::Watch(engine::World& world, double now) {
    if (lastLook_ >= 0 && now - lastLook_ < kLookSeconds) return;
    lastLook_ = now;

    // Cash put on each stack: what rests there now beyond what rested at the last look.
    // The player taking bills lowers the worth; a merge into a full stack raises it.
    for (CurrencyStackingController* stack : world.FindObjectsOfType<CurrencyStackingController>()) {
        long long worth = 0;
        for (engine::Transform* child : stack->gameObject().transform().children())
            if (child->gameObject().activeSelf())
                if (auto* info = child->gameObject().GetComponent<CurrencyInfo>()) worth += info->amount;
        long long& last = stackWorth_[stack];
        if (worth > last) {
            const std::string place = PlaceOf(stack->gameObject());
            if (!place.empty()) earned_[place] += worth - last;
        }
        last = worth;
    }

    // A stall's refill spot shows while it waits for supplies; its hiding is a refill.
    for (FillToaletDestination* fill : world.FindObjectsOfType<FillToaletDestination>(true)) {
        GameObject* spot = &fill->gameObject();
        bool& shown = fillShown_[spot];
        if (shown && !spot->activeSelf()) {
            const std::string place = PlaceOf(*spot);
            if (!place.empty()) ++refills_[place];
        }
        shown = spot->activeSelf();
    }

    // Those in a line wait there by design, on their slot or behind the guest before them.
    std::unordered_set<const GameObject*> queued;
    for (NPCLineupController* line : world.FindObjectsOfType<NPCLineupController>())
        for (const auto& guest : line->lstCustomerIntoLobby)
            if (guest) queued.insert(&guest->gameObject());

    // Only the walkers alive now are kept, so that the map does not grow with every guest.
    std::unordered_map<const void*, Walker> walkers;
    for (engine::NavMeshAgent* agent : world.FindObjectsOfType<engine::NavMeshAgent>()) {
        const GameObject& body = agent->gameObject();
        const Vec3 at = body.transform().position();
        const auto seen = walkers_.find(agent);
        Walker& walker = walkers[agent] = seen != walkers_.end() ? seen->second : Walker{at, now, false};
        // Going somewhere: a path asked for or followed, and not yet arrived. A walker whose
        // mover still waits for its arrival counts too, though its path may have ended short
        // of the goal; one halted by the game (a spot serving it, a stop) does not.
        const NPCMoveController* mover = body.GetComponent<NPCMoveController>();
        const bool unarrived =
            mover && !mover->isEndMove && agent->hasPath() && Flat(at, mover->target) > kArrivedMetres;
        const bool going = agent->enabled() && body.activeInHierarchy() && !agent->isStopped &&
                           (agent->pathPending() || unarrived ||
                            agent->remainingDistance() > agent->stoppingDistance + kArrivedMetres);
        if (!going || queued.count(&body) || Flat(at, walker.since) > kStillMetres) {
            walker = {at, now, false};
            continue;
        }
        const double still = now - walker.stillFrom;
        if (still > longestStill_) {
            longestStill_ = still;
            longestWho_ = agent->gameObject().name();
            longestAt_ = at;
            longestGoal_ = mover ? mover->target : agent->destination();
            longestLeft_ = agent->remainingDistance();
        }
        if (still > kStuckSeconds && !walker.counting) {
            walker.counting = true;
            ++stuck_;
        }
    }
    walkers_ = std::move(walkers);
}

std::string InnWatch::Json() const {
    nlohmann::ordered_json earned = nlohmann::ordered_json::object();
    for (const auto& [place, cash] : earned_) earned[place] = cash;
    nlohmann::ordered_json refills = nlohmann::ordered_json::object();
    for (const auto& [place, count] : refills_) refills[place] = count;
    return nlohmann::ordered_json{{"earned", earned},
                                  {"refills", refills},
                                  {"walkers",
                                   {{"longestStill", longestStill_},
                                    {"who", longestWho_},
                                    {"at", {longestAt_.x, longestAt_.z}},
                                    {"goal", {longestGoal_.x, longestGoal_.z}},
                                    {"left", longestLeft_},
                                    {"stuck", stuck_}}}}
        .dump();
}

}  // namespace app
