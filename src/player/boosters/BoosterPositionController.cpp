/*
 * Chooses where the next pick-up stands. Awake gathers the spawn points and cuts them loose,
 * GetPositionFreeNearest filters them by area and by distance to the given pick-ups, and
 * CheckCanFillPosition asks the physics world about nearer candidates. Because the points no
 * longer belong to a parent, OnDestroy has to remove them itself.
 */
#include "player/boosters/BoosterPositionController.h"

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "player/boosters/BoosterItem.h"

void BoosterPositionController::Awake() {
    if (_lstPositionSpawn.empty())
        for (ElementBoosterPosition* point :
             engine::World::Current()->FindObjectsOfType<ElementBoosterPosition>(true))
            _lstPositionSpawn.emplace_back(point);
    for (const engine::Ref<ElementBoosterPosition>& point : _lstPositionSpawn)
        if (ElementBoosterPosition* live = point.Get()) {
            live->transform().SetParent(nullptr, true);
            live->gameObject().SetActive(true);
        }
}

void BoosterPositionController::OnDestroy() {
    for (const engine::Ref<ElementBoosterPosition>& point : _lstPositionSpawn)
        if (ElementBoosterPosition* live = point.Get())
            engine::World::Current()->Destroy(&live->gameObject());
}

engine::Vec3 BoosterPositionController::GetPositionFreeNearest(const std::vector<BoosterItem*>& items,
                                                               const engine::Vec3& target) {
    std::vector<engine::Vec3> candidates;
    for (const engine::Ref<ElementBoosterPosition>& point : _lstPositionSpawn) {
        ElementBoosterPosition* live = point.Get();
        if (!live || !live->IsActive()) continue;
        const engine::Vec3 at = live->transform().position();
        bool free = true;
        for (BoosterItem* item : items) {
            // A pick-up already being destroyed no longer blocks its point, so that point can be
            // reused at once.
            if (!item || item->gameObject().IsDestroying()) continue;
            const engine::Vec3 stands = item->transform().position();
            engine::log::Info("{} {} {} local check Position  :", stands.x, stands.y, stands.z);
            if (glm::distance(stands, at) < kFreeDistance) free = false;
        }
        if (!free) continue;
        engine::log::Info("{} {} {} add Position  :", at.x, at.y, at.z);
        candidates.push_back(at);
    }
    // This return leaves _positionFree untouched, so PositionFree() still gives the last point
    // really chosen.
    if (candidates.empty()) return kNoPosition;
    // The first candidate is the starting value, and a later one replaces it only when strictly
    // nearer and clear of colliders. With distances 5, 3 and 2 and the last one blocked, the point
    // at 3 wins.
    engine::Vec3 best = candidates.front();
    for (const engine::Vec3& at : candidates)
        if (glm::distance(at, target) < glm::distance(best, target) && CheckCanFillPosition(at)) best = at;
    _positionFree = best;
    return best;
}

bool BoosterPositionController::CheckCanFillPosition(const engine::Vec3& point) {
    for (engine::Collider* collider : engine::Physics::OverlapSphere(point, kFreeDistance))
        if (collider && collider->gameObject().GetComponentInParent<BoosterItem>()) return false;
    return true;
}
