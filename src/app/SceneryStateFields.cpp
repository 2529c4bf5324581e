/*
 * Builds two JSON snapshots, one of the zombies and one of the billiard tables, and registers the
 * functions that make them as named state fields. Each function searches the current world afresh
 * on every call and keeps nothing between calls, so a reply describes the moment it is asked for.
 * Without a current world both give the JSON text null.
 */
#include "app/SceneryStateFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "app/StateProbe.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "sidegames/billiard/TableBillards.h"
#include "sidegames/zombies/GunController.h"
#include "sidegames/zombies/Zombie.h"
#include "sidegames/zombies/ZombieRagdollController.h"
#include "sidegames/zombies/ZombieStateController.h"
#include "sidegames/zombies/ZombieZoneController.h"

namespace app {
namespace {

using Json = nlohmann::json;

constexpr float kAtRest = 0.05f;   // metres a second
constexpr float kAtStart = 0.02f;  // metres from the recorded place

struct Tally {
    int alive = 0, hidden = 0, dead = 0, ragdolls = 0;
    Json ToJson() const {
        return {{"alive", alive}, {"hidden", hidden}, {"dead", dead}, {"ragdolls", ragdolls}};
    }
};

// The zone a zombie belongs to: the one among its parents.
ZombieZoneController* ZoneOf(Zombie& zombie) {
    // The climb starts at the parent and stops at the nearest zone, so with nested zones the inner
    // one wins.
    for (engine::Transform* at = zombie.transform().parent(); at; at = at->parent())
        if (auto* zone = at->gameObject().GetComponent<ZombieZoneController>()) return zone;
    return nullptr;
}

std::string ZombiesJson() {
    engine::World* world = engine::World::Current();
    if (!world) return "null";
    int zones = 0;
    for (ZombieZoneController* zone : world->FindObjectsOfType<ZombieZoneController>())
        if (zone->isActiveAndEnabled()) ++zones;
    Tally all, autoZones, sentinels;
    std::optional<float> north;
    // Unlike the zone search above, this one passes true to take in inactive objects; the hidden
    // tally below depends on them.
    for (Zombie* zombie : world->FindObjectsOfType<Zombie>(true)) {
        ZombieZoneController* zone = ZoneOf(*zombie);
        // A dynamic_cast of a null zone is null too, so a zombie outside any zone, like one in a
        // zone of another type, counts in the totals alone.
        Tally* kind = dynamic_cast<AutoGenZombieZoneController*>(zone)    ? &autoZones
                      : dynamic_cast<SentinelZombieZoneController*>(zone) ? &sentinels
                                                                          : nullptr;
        auto count = [&](int Tally::*field) {
            ++(all.*field);
            if (kind) ++(kind->*field);
        };
        // Hidden zombies leave the loop here, so they count neither as dead or alive nor toward
        // `north`.
        if (!zombie->gameObject().activeInHierarchy()) {
            count(&Tally::hidden);
            continue;
        }
        const ZombieStateController* state = zombie->StateController();
        const ZombieRagdollController* ragdoll = zombie->RagdollController();
        const bool isDead = state && state->IsDead();
        const bool isRagdoll = ragdoll && ragdoll->IsRagdoll();
        // Dead and ragdoll overlap: a killed zombie that is also thrown adds one to each and none
        // to alive, so the tallies can sum to more than the number of zombies.
        if (isDead) count(&Tally::dead);
        if (isRagdoll) count(&Tally::ragdolls);
        if (!isDead && !isRagdoll) count(&Tally::alive);
        float reach = zombie->transform().position().z;
        // Thrown limbs can lie away from the root. With the root at z 10 and a limb at 12.5, the
        // reach is 12.5.
        if (ragdoll)
            for (const auto& body : ragdoll->_ragdollRigidbodies)
                if (const engine::Rigidbody* live = body.Get()) reach = std::max(reach, live->position().z);
        // The first zombie seen sets the value itself; starting from 0 would hide a herd whose z
        // is all negative.
        north = std::max(north.value_or(reach), reach);
    }
    Json json = all.ToJson();
    json["zones"] = zones;
    json["auto"] = autoZones.ToJson();
    json["sentinel"] = sentinels.ToJson();
    json["shots"] = GunController::ShotsFired();
    json["north"] = north ? Json(*north) : Json(nullptr);
    return json.dump();
}

std::string BilliardJson() {
    engine::World* world = engine::World::Current();
    if (!world) return "null";
    int balls = 0, pocketed = 0, away = 0;
    bool rolling = false;
    for (TableBillards* table : world->FindObjectsOfType<TableBillards>()) {
        for (size_t i = 0; i < table->lstBallCurrentPosition.size(); ++i) {
            engine::Transform* ball = table->lstBallCurrentPosition[i];
            if (!ball) continue;
            ++balls;
            if (!ball->gameObject().activeSelf()) {
                ++pocketed;
                continue;
            }
            // A ball without a recorded start is never counted as away. Both places are local to
            // the parent, so moving the table does not matter.
            if (i < table->lstOriginPositionBall.size() &&
                glm::length(ball->localPosition() - table->lstOriginPositionBall[i]) > kAtStart)
                ++away;
            if (const auto* body = ball->gameObject().GetComponent<engine::Rigidbody>())
                rolling = rolling || (!body->isKinematic() && glm::length(body->velocity()) > kAtRest);
        }
    }
    return Json{{"balls", balls}, {"pocketed", pocketed}, {"away", away}, {"rolling", rolling}}.dump();
}

}  // namespace

void RegisterSceneryStateFields() {
    RegisterStateField("zombies", ZombiesJson);
    RegisterStateField("billiard", BilliardJson);
}

}  // namespace app
