#include "app/InnWatch.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/guests/NPCLineupController.h"
#include "world/money/CurrencyInfo.h"
#include "world/money/CurrencyStackingController.h"
#include "world/rooms/FillToaletDestination.h"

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

    std::vector<Vec3> slots;
    for (NPCLineupController* line : world.FindObjectsOfType<NPCLineupController>())
        for (const auto& slot : line->lstPositionLobby)
            if (slot) slots.push_back(slot->transform().position());
    auto queueing = [&slots](const Vec3& at) {
        for (const Vec3& slot : slots)
            if (Flat(slot, at) < kQueueMetres) return true;
        return false;
    };

    for (engine::NavMeshAgent* agent : world.FindObjectsOfType<engine::NavMeshAgent>()) {
        Walker& walker = walkers_[agent];
        const Vec3 at = agent->gameObject().transform().position();
        const bool going =
            agent->enabled() && agent->gameObject().activeInHierarchy() && !agent->isStopped &&
            (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance + 0.5f);
        if (!going || queueing(at) || Flat(at, walker.since) > kStillMetres) {
            walker = {at, now, false};
            continue;
        }
        const double still = now - walker.stillFrom;
        if (still > longestStill_) {
            longestStill_ = still;
            longestWho_ = agent->gameObject().name();
            longestAt_ = at;
            longestTo_ = agent->destination();
        }
        if (still > kStuckSeconds && !walker.counting) {
            walker.counting = true;
            ++stuck_;
        }
    }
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
                                    {"to", {longestTo_.x, longestTo_.z}},
                                    {"stuck", stuck_}}}}
        .dump();
}

}  // namespace app
