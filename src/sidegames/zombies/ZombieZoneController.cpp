/*
 * Fills a zone with zombies and directs them. CreateZombieZone starts a timed batch when too few
 * are left, and otherwise sends the present ones to new targets. The variants tie this to being
 * enabled and disabled, register each zombie as a turret target, or choose blueprints by room
 * level beforehand. Ranges are offsets from the zone's position, and the list may hold emptied
 * references, so loops test each entry and counting purges first.
 */
#include "sidegames/zombies/ZombieZoneController.h"

#include <algorithm>

#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "player/camera/NPCHighlightCamera.h"
#include "sidegames/zombies/TargetManager.h"
#include "sidegames/zombies/Zombie.h"
#include "sidegames/zombies/ZombieStateController.h"
#include "world/progression/ObjectInformationController.h"
#include "world/states/NPCMoveController.h"

namespace {

engine::World& World() {
    return *engine::World::Current();
}

}  // namespace

void ZombieZoneController::CreateZombieZone() {
    // The count covers zombies not yet destroyed, dying ones included. With a minimum of 3, two
    // left start a new batch and three are sent out again.
    if (GetZombiesCount() < minZombies) {
        StartRoutine(SpawnZombies());
    } else {
        ZombiesMoveToHuman();
    }
}

engine::Routine ZombieZoneController::SpawnZombies() {
    // Drawn once before the first wait, and not reduced by the zombies already present.
    const int count = static_cast<int>(Dice().Range(MinMaxZombie.x, MinMaxZombie.y));
    for (int i = 0; i < count; ++i) {
        CreateZombie();
        // The wait follows each spawn, so the first zombie does not wait for it.
        co_await engine::Seconds(kSpawnSeconds);
    }
}

Zombie* ZombieZoneController::CreateZombie() {
    if (zombieBlueprints.empty()) return nullptr;
    engine::Random& random = Dice();
    const float x = random.Range(MinMaxZoneX.x, MinMaxZoneX.y);
    const float z = random.Range(MinMaxZoneZ.x, MinMaxZoneZ.y);
    // The draw is used directly as an index, so its upper bound must be exclusive: three
    // blueprints allow 0, 1 and 2.
    const engine::Blueprint* blueprint =
        zombieBlueprints[random.Range(0, static_cast<int>(zombieBlueprints.size()))];
    if (!blueprint) return nullptr;
    // Made as a child of the zone, which is how ClearZombieZone finds it later.
    engine::GameObject* made = World().Instantiate(*blueprint, &transform());
    const engine::Vec3 at = transform().position();
    // Offsets become world coordinates: a zone at x = 100 with a draw of 4 puts the zombie at x =
    // 104, at the zone's own height.
    made->transform().SetPosition({at.x + x, at.y, at.z + z});
    made->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    Zombie* zombie = made->GetComponent<Zombie>();
    if (!zombie) return nullptr;
    zombies.emplace_back(zombie);
    // Without a target the zombie is still listed and returned, but gets no order to walk.
    if (engine::GameObject* target = RandomTarget()) zombie->MoveToHuman(target->transform().position());
    return zombie;
}

engine::GameObject* ZombieZoneController::RandomTarget() {
    if (zombieTarget.empty()) return nullptr;
    const int pick = Dice().Range(0, static_cast<int>(zombieTarget.size()));
    // The chosen entry may itself be empty, so callers must test for null even when the list has
    // entries.
    return zombieTarget[pick].Get();
}

void ZombieZoneController::ClearZombieZone() {
    zombies.clear();
    // Goes by children, not by the list, so objects without a Zombie component are removed too.
    for (engine::Transform* child : transform().children()) World().Destroy(&child->gameObject());
}

void ZombieZoneController::ZombiesMoveAround() {
    const engine::Vec3 at = transform().position();
    for (const engine::Ref<Zombie>& ref : zombies) {
        Zombie* zombie = ref.Get();
        if (!zombie) continue;
        ZombieStateController* state = zombie->StateController();
        // A dead zombie may still be awaiting removal and must not be set walking again.
        if (state && state->IsDead()) continue;
        // The rectangle is handed over in world coordinates: a zone at x = 100 with a range of -5
        // to 5 gives 95 to 105.
        zombie->MoveAroundZone(at.x + MinMaxZoneX.x, at.x + MinMaxZoneX.y, at.z + MinMaxZoneZ.x,
                               at.z + MinMaxZoneZ.y, kWanderSeconds);
    }
}

void ZombieZoneController::ZombiesMoveToHuman() {
    for (const engine::Ref<Zombie>& ref : zombies) {
        Zombie* zombie = ref.Get();
        if (!zombie) continue;
        // A zombie hidden by its wander step must be shown here, because MoveToHuman cancels the
        // timer that would have brought it back.
        zombie->gameObject().SetActive(true);
        engine::GameObject* target = RandomTarget();
        if (!target) continue;
        zombie->MoveToHuman(target->transform().position());
        // Set after the order to walk, since a soldier's MoveToHuman sets its own march speed and
        // would overwrite this one.
        if (NPCMoveController* mover = zombie->MoveController()) mover->SetSpeed(kReuseSpeed);
    }
}

void ZombieZoneController::DestroyZombie() {
    for (const engine::Ref<Zombie>& ref : zombies)
        if (Zombie* zombie = ref.Get(); zombie && zombie->StateController())
            zombie->StateController()->ChangeState(ObjectState::Die);
}

int ZombieZoneController::GetZombiesCount() {
    // Purging first keeps destroyed zombies from holding the count above the minimum and blocking
    // a new batch.
    CleanZombieList();
    return static_cast<int>(zombies.size());
}

void ZombieZoneController::CleanZombieList() {
    std::erase_if(zombies, [](const engine::Ref<Zombie>& zombie) { return !zombie; });
}

void AutoGenZombieZoneController::OnEnable() {
    CreateZombieZone();
    ZombiesMoveAround();
}

void AutoGenZombieZoneController::OnDisable() {
    ClearZombieZone();
}

void SentinelZombieZoneController::Start() {
    engine::GameObject* self = &gameObject();
    // The life is counted from Start and ends with the whole zone object, not just its zombies.
    DelayedCall(kLifeSeconds, [self] { World().Destroy(self); });
}

void SentinelZombieZoneController::OnEnable() {
    CreateZombieZone();
}

void SentinelZombieZoneController::OnDisable() {
    ClearZombieZone();
}

Zombie* SentinelZombieZoneController::CreateZombie() {
    Zombie* zombie = ZombieZoneController::CreateZombie();
    if (!zombie) return nullptr;
    // Looked up when the first zombie is made, then kept.
    if (!targetManager) targetManager = gameObject().GetComponent<TargetManager>();
    ZKTarget* target = zombie->gameObject().GetComponent<ZKTarget>();
    // A zombie without a ZKTarget still joins the zone but is not registered for the turret.
    if (targetManager && target) targetManager->AddTarget(target);
    return zombie;
}

void RoomZombieZoneController::CreateZombieZone() {
    auto* camera = SingletonSceneScript<NPCHighlightCamera>::TryInstance();
    // With the player far away the call does nothing at all: no batch and no new orders.
    if (camera && camera->CheckFarDistance(transform().position(), kIdleDistance)) return;
    if (!roomInformationController)
        roomInformationController = gameObject().GetComponentInParent<ObjectInformationController>();
    if (ObjectInformationController* room = roomInformationController.Get()) {
        // The level is read on each call, so a change takes effect at the next one; zombies
        // already standing keep their kind. Other levels leave the current list as it is.
        switch (room->Level()) {
            case 3:
                zombieBlueprints = zombieBlueprintsLV3;
                break;
            case 2:
                zombieBlueprints = zombieBlueprintsLV2;
                break;
            case 1:
                zombieBlueprints = zombieBlueprintsLV1;
                break;
            default:
                break;
        }
    }
    // Runs last because spawning picks from the list chosen above.
    ZombieZoneController::CreateZombieZone();
}
